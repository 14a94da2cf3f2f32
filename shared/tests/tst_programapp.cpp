/*
 * Tests ProgramAppOf and PictureStore. window<T>() makes each form kind once, on first use,
 * passing the app to a constructor that takes it (Finestra) and nothing to one that takes no
 * argument (Semplice). The app destroys its windows while its services still work, which the
 * destructor of Finestra checks by playing a sound. services() builds the services each app starts
 * with: scripted random numbers, a logging sound sink, a recording music device and a program
 * folder. Other tests cover finding program files regardless of case, the settings root and
 * loading pictures from a design table.
 */
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "picturestore.h"
#include "programapp.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A sound sink whose record outlives it.
class LoggingSink final : public SoundSink
{
public:
    explicit LoggingSink(QStringList &log) : m_log(log) {}
    void play(const QString &path) override { m_log.append(path); }

private:
    // A reference to the caller's list, so the log can still be read after the app and its sink
    // are gone.
    QStringList &m_log;
};

class ProvaApp;

// A window kind made from the program; it plays a sound as it goes.
class Finestra final : public Form
{
public:
    explicit Finestra(ProvaApp &app);
    ~Finestra() override;
    // Counts constructions for the whole run; the test sets it to zero before use.
    static inline int made = 0;

protected:
    FormWidget *createWidget() override { return new FormWidget(name()); }

private:
    ProvaApp &m_app;
};

// A window kind made with no argument, as the print window is.
class Semplice final : public Form
{
public:
    Semplice() : Form(QStringLiteral("Semplice")) {}

protected:
    FormWidget *createWidget() override { return new FormWidget(name()); }
};

class ProvaApp final : public ProgramAppOf<ProvaApp>
{
public:
    using ProgramAppOf::ProgramAppOf;
};

Finestra::Finestra(ProvaApp &app) : Form(QStringLiteral("Finestra")), m_app(app)
{
    ++made;
}

Finestra::~Finestra()
{
    // This works only if the app destroys its windows before its services, which
    // windowsGoWhileTheServicesStillWork checks.
    m_app.soundSink().play(QStringLiteral("addio.wav"));
}

// Two pictures in picture boxes and one in an image, one of them missing.
class Archivio final : public PictureStore
{
public:
    explicit Archivio(QString folder) : PictureStore(QStringLiteral("Archivio")), m_folder(folder)
    {
    }

protected:
    // Two picture boxes named Muro (indexes 0 and 1, at left 0 and 1000) and one image named
    // Premio (at top 1000). The test never writes muro1.png, so picture 1 stays null.
    std::vector<design::Control> designTable() const override
    {
        std::vector<design::Control> t;
        for (int i = 0; i < 2; ++i) {
            auto c = design::control(design::Kind::PictureBox, QStringLiteral("Muro"), i, {},
                                     i * 1000, 0, 900, 900);
            c.picture = m_folder + QStringLiteral("/muro%1.png").arg(i);
            t.push_back(c);
        }
        auto img = design::control(design::Kind::Image, QStringLiteral("Premio"), 0, {}, 0, 1000,
                                   900, 900);
        img.picture = m_folder + QStringLiteral("/premio.png");
        t.push_back(img);
        return t;
    }

private:
    QString m_folder;
};

ProgramApp::Services services(QStringList &log, const QString &folder)
{
    ProgramApp::Services s;
    // The script holds the single value 0.5, which is what oneWindowOfEachKindMadeOnFirstUse gets
    // from app.random().next().
    s.random = std::make_unique<ScriptedRandom>(QList<float>{0.5f});
    s.soundSink = std::make_unique<LoggingSink>(log);
    s.musicDevice = std::make_unique<RecordingMusicDevice>();
    s.programFolder = folder;
    return s;
}

} // namespace

class TestProgramApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneWindowOfEachKindMadeOnFirstUse();
    void windowsGoWhileTheServicesStillWork();
    void programFilesFoundWithoutRegardToCase();
    void settingsRootFollowsTheEnvironment();
    void pictureStoreServesItsPictures();
};

void TestProgramApp::oneWindowOfEachKindMadeOnFirstUse()
{
    QStringList log;
    ProvaApp app(services(log, QString()));
    Finestra::made = 0;
    Finestra &a = app.window<Finestra>();
    QCOMPARE(Finestra::made, 1);
    QCOMPARE(&app.window<Finestra>(), &a);
    QCOMPARE(Finestra::made, 1);
    Semplice &s = app.window<Semplice>();
    QCOMPARE(&app.window<Semplice>(), &s);
    // The casts to QObject are needed because the two form types differ and cannot be compared
    // directly.
    QVERIFY(static_cast<QObject *>(&s) != static_cast<QObject *>(&a));
    // Unloading a window keeps its instance for the next use.
    a.load();
    a.unload();
    QCOMPARE(&app.window<Finestra>(), &a);
    QCOMPARE(Finestra::made, 1);
    QCOMPARE(app.random().next(), 0.5f);
}

void TestProgramApp::windowsGoWhileTheServicesStillWork()
{
    QStringList log;
    {
        ProvaApp app(services(log, QString()));
        app.window<Finestra>();
    }
    // The app going out of scope destroyed the window, which played exactly one sound through the
    // sink.
    QCOMPARE(log, QStringList{QStringLiteral("addio.wav")});
}

void TestProgramApp::programFilesFoundWithoutRegardToCase()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Immagini")));
    QFile f(dir.filePath(QStringLiteral("Immagini/Sole.PNG")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QStringList log;
    ProvaApp app(services(log, dir.path()));
    QCOMPARE(app.programFolder(), dir.path());
    QCOMPARE(app.programFile(QStringLiteral("immagini/sole.png")),
             dir.filePath(QStringLiteral("Immagini/Sole.PNG")));
    // A file that does not exist gives the program folder joined with the name as written.
    QCOMPARE(app.programFile(QStringLiteral("nuovo.txt")),
             dir.filePath(QStringLiteral("nuovo.txt")));
}

void TestProgramApp::settingsRootFollowsTheEnvironment()
{
    QStringList log;
    ProvaApp app(services(log, QString()));
    qputenv("TRALVI_SETTINGS_ROOT", "/srv/impostazioni");
    QCOMPARE(app.settingsRoot(), QStringLiteral("/srv/impostazioni"));
    qunsetenv("TRALVI_SETTINGS_ROOT");
}

void TestProgramApp::pictureStoreServesItsPictures()
{
    QTemporaryDir dir;
    for (const auto &[name, colour] :
         {std::pair{"muro0.png", Qt::red}, std::pair{"premio.png", Qt::blue}}) {
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(colour);
        QVERIFY(img.save(dir.filePath(QString::fromLatin1(name))));
    }
    Archivio store(dir.path());
    // The pictures load on first use: the call to count is what loads the store.
    QVERIFY(!store.isLoaded());
    QCOMPARE(store.count(QStringLiteral("Muro")), 2);
    QVERIFY(store.isLoaded());
    QCOMPARE(store.picture(QStringLiteral("Muro"), 0).pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(store.picture(QStringLiteral("Premio"), 0).pixelColor(5, 5), QColor(Qt::blue));
    QVERIFY(store.picture(QStringLiteral("Muro"), 1).isNull());
    QVERIFY(store.picture(QStringLiteral("Nessuno"), 0).isNull());
    QCOMPARE(store.count(QStringLiteral("Nessuno")), 0);
    // Loading the pictures does not show the store's widget.
    QVERIFY(!store.widget()->isVisible());
}

QTEST_MAIN(TestProgramApp)
#include "tst_programapp.moc"
