#include "startup.h"
#include "windows/frmMain.h"
#include "windows/look.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const StartUp startUp;
    if (!startUp.canShowWindows())
        return 1;
    QApplication app(argc, argv);
    startUp.displayOpened();
    installRussianTranslations(&app);
    frmMain window;
    window.show();
    return QApplication::exec();
}
