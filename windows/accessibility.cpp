// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/accessibility.h"

#include "windows/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVariant>

namespace {

const char kSpokenProperty[] = "vestarSpokenText";

// Qt's interface of a widget with what it gets wrong, or leaves out, mended. Everything else is Qt's.
class MendedInterface : public QAccessibleInterface, public QAccessibleTextInterface, public QAccessibleActionInterface
{
public:
    explicit MendedInterface(QAccessibleInterface *qt) : m_qt(qt) {}

    bool isValid() const override { return m_qt->isValid(); }
    QObject *object() const override { return m_qt->object(); }
    QWindow *window() const override { return m_qt->window(); }
    QAccessibleInterface *focusChild() const override { return m_qt->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_qt->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_qt->parent(); }
    QAccessibleInterface *child(int index) const override { return m_qt->child(index); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_qt->indexOfChild(child); }
    void setText(QAccessible::Text t, const QString &text) override { m_qt->setText(t, text); }
    QRect rect() const override { return m_qt->rect(); }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }
    void virtual_hook(int id, void *data) override { m_qt->virtual_hook(id, data); }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        return m_qt->relations(match);
    }

    QAccessible::Role role() const override { return link() ? QAccessible::Link : m_qt->role(); }

    QAccessible::State state() const override
    {
        QAccessible::State state = m_qt->state();
        if (const auto *dialog = qobject_cast<const QDialog *>(object()))
            state.modal = dialog->isModal();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (const QVariant spoken = object()->property(kSpokenProperty); spoken.isValid())
                return spoken.toString();
            // Qt on Linux names a list by what it shows; ours are named by their purpose.
            if (const auto *list = qobject_cast<const QComboBox *>(object()); list && !list->accessibleName().isEmpty())
                return list->accessibleName();
            if (const LinkLabel *address = link())
                return address->text();
        }
        return m_qt->text(t);
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface && (qtText() || object()->property(kSpokenProperty).isValid()))
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::ActionInterface && link())
            return static_cast<QAccessibleActionInterface *>(this);
        return m_qt->interface_cast(t);
    }

    // The text: Qt's where it has one, else the label's text as it is drawn.
    void selection(int index, int *start, int *end) const override
    {
        if (qtText())
            qtText()->selection(index, start, end);
        else
            *start = *end = 0;
    }
    int selectionCount() const override { return qtText() ? qtText()->selectionCount() : 0; }
    void addSelection(int start, int end) override
    {
        if (qtText())
            qtText()->addSelection(start, end);
    }
    void removeSelection(int index) override
    {
        if (qtText())
            qtText()->removeSelection(index);
    }
    void setSelection(int index, int start, int end) override
    {
        if (qtText())
            qtText()->setSelection(index, start, end);
    }
    int cursorPosition() const override { return qtText() ? qtText()->cursorPosition() : 0; }
    void setCursorPosition(int position) override
    {
        if (qtText())
            qtText()->setCursorPosition(position);
    }
    QString text(int start, int end) const override
    {
        if (qtText())
            return qtText()->text(start, end);
        return start > end ? QString() : labelText().mid(start, end - start);
    }
    int characterCount() const override
    {
        return qtText() ? qtText()->characterCount() : static_cast<int>(labelText().size());
    }
    QRect characterRect(int offset) const override { return qtText() ? qtText()->characterRect(offset) : QRect(); }
    int offsetAtPoint(const QPoint &point) const override { return qtText() ? qtText()->offsetAtPoint(point) : -1; }
    void scrollToSubstring(int start, int end) override
    {
        if (qtText())
            qtText()->scrollToSubstring(start, end);
    }

    // A line edit gives a run of no characters at every offset, and Orca then drops the last letter when it
    // reads the line again: the text has no attributes of its own, so one run covers all of it.
    QString attributes(int offset, int *start, int *end) const override
    {
        if (qtText() && !qobject_cast<const QLineEdit *>(object()))
            return qtText()->attributes(offset, start, end);
        *start = 0;
        *end = characterCount();
        return QString();
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        offset = resolve(offset);
        return qtWords(type) ? qtText()->textBeforeOffset(offset, type, start, end)
                             : QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        offset = resolve(offset);
        return qtWords(type) ? qtText()->textAfterOffset(offset, type, start, end)
                             : QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        offset = resolve(offset);
        // Past the last character there is no word or sentence, as there is no character. Answered here on any
        // Qt: 6.4.2's default textAtOffset() (QTextBoundaryFinder under it) never returns for that offset, which
        // Orca asks for on Ctrl+Left after typing, and no later Qt is known to have mended it.
        if (offset == characterCount() &&
            (type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary)) {
            *start = *end = offset;
            return QString();
        }
        return qtWords(type) ? qtText()->textAtOffset(offset, type, start, end)
                             : QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    }

    // The address is a link: pressing it opens the mail program, as Enter does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (LinkLabel *address = link(); address && name == pressAction())
            address->activate();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QAccessibleTextInterface *qtText() const { return m_qt->textInterface(); }
    // A text box's own characters, words and sentences before and after an offset are those at it, or the
    // first word of the text: for them the plain text's boundaries are used, as in a line edit.
    bool qtWords(QAccessible::TextBoundaryType type) const
    {
        if (!qtText())
            return false;
        return !qobject_cast<const QPlainTextEdit *>(object()) || type == QAccessible::LineBoundary ||
               type == QAccessible::ParagraphBoundary || type == QAccessible::NoBoundary;
    }
    LinkLabel *link() const { return qobject_cast<LinkLabel *>(object()); }
    QString labelText() const
    {
        const auto *label = qobject_cast<const QLabel *>(object());
        return label ? label->text() : QString();
    }
    // -1 is the end of the text and -2 the cursor, by the interface's convention.
    int resolve(int offset) const
    {
        if (offset == -1)
            return characterCount();
        if (offset == -2)
            return cursorPosition();
        return offset;
    }

    QAccessibleInterface *m_qt; // Qt's, kept in Qt's cache and deleted with the widget
};

bool needsMending(QObject *object)
{
    return qobject_cast<QLineEdit *>(object) || qobject_cast<QPlainTextEdit *>(object) ||
           qobject_cast<QComboBox *>(object) || qobject_cast<QLabel *>(object) || qobject_cast<QDialog *>(object);
}

// Asked for each class of a widget, most derived first, before Qt's own factory. Qt's interface is made first
// through Qt's cache, which then holds both and deletes both with the widget; the cache answers with the
// one made last, ours.
QAccessibleInterface *mendedInterface(const QString &className, QObject *object)
{
    static QObject *making = nullptr;
    if (!object || object == making || className != QLatin1String(object->metaObject()->className()) ||
        !needsMending(object))
        return nullptr;
    making = object;
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(object);
    making = nullptr;
    return qt ? new MendedInterface(qt) : nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(mendedInterface);
}

void setSpokenText(QLabel *label, const QString &spoken)
{
    label->setProperty(kSpokenProperty, spoken);
}
