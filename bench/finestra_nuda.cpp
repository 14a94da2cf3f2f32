// A bare full-screen Qt window and nothing else: what bench_avvio measures the programs against.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget finestra;
    finestra.setWindowFlag(Qt::FramelessWindowHint);
    finestra.setGeometry(finestra.screen()->geometry());
    finestra.show();
    return QApplication::exec();
}
