// The floor of the start-up benchmark: the least a program of this kind does to show its menu. A bare
// QApplication with one full-screen QQuickWidget that loads the movie given as its argument and ends on the movie's
// "quit". It reports the same moments as the program does with QOR_STARTUP_REPORT set.
#include <QApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

void report(const char* event)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %.3f\n", event, std::chrono::duration<double, std::milli>(now).count());
    std::fflush(stdout);
}

// Receives the movie's fscommand(command, args) signal.
class Commands : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void fscommand(const QString& command, const QString&)
    {
        if (command == QLatin1String("quit")) {
            report("quit");
            QCoreApplication::exit(0);
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s movie.qml\n", argv[0]);
        return 2;
    }

    QQuickWidget movie;
    movie.setResizeMode(QQuickWidget::SizeRootObjectToView);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        movie.setGeometry(screen->geometry());
    movie.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    Commands commands;
    if (QObject* root = movie.rootObject())
        QObject::connect(root, SIGNAL(fscommand(QString, QString)), &commands, SLOT(fscommand(QString, QString)),
                         Qt::QueuedConnection);
    movie.show();
    QTimer::singleShot(0, &app, [] { report("menu-ready"); });

    const int status = app.exec();
    report("done");
    return status;
}

#include "startup_floor.moc"
