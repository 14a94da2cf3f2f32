/*
 * Checks the Italian and English language files against each other and against the windows' texts,
 * and checks that the language menu retranslates the windows that are loaded. QtTest calls init
 * before each test and cleanup after it, so each test gets a fresh AmbienteTrivanti and no window
 * loaded by one test carries over to the next. chiavi reads a file as raw bytes and lists the
 * section and key of each value line in file order. The first test compares those lists between
 * the two files. The second builds the key that each visible text of a window is looked up by and
 * reads it with ReadIni. The third switches the language while two windows are loaded.
 */
#include "maze/tests/ambientetrivanti.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "inifile.h"
#include "languagesupport.h"
#include "maze/ui/formavvio.h"
#include "maze/ui/formconfigura.h"
#include "maze/ui/forminfo.h"
#include "maze/ui/formmenu.h"
#include "maze/ui/frmlab0.h"
#include "maze/ui/frmlab1.h"
#include "maze/ui/frmlab3.h"
#include "paths.h"
#include "textcodec.h"

#include <QAction>
#include <QFile>
#include <QTabWidget>
#include <QTest>

using namespace trivanti;

// The language files: complete for every window, and the language menu's switch.
class TestLingue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void bothFilesHoldTheSameTexts();
    void everyTextOfTheWindowsIsInBothFiles();
    void switchRetranslatesEveryLoadedWindow();

private:
    QString fileLingua(const QString &nome) const;
    // Created anew in init and reset in cleanup, so each test starts from the environment's
    // defaults.
    std::unique_ptr<AmbienteTrivanti> m_amb;
};

namespace {

// Section and key of every line that holds a value.
QStringList chiavi(const QString &file)
{
    // A file that cannot be opened gives an empty list, and the size and equality checks of
    // bothFilesHoldTheSameTexts then fail.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dati = f.readAll();
    // Every newline must be part of a CRLF pair, and no 0xC3 byte may appear. Otherwise the
    // function returns a single entry that names the reason, and the caller's checks fail with
    // that text.
    if (dati.count('\n') != dati.count("\r\n") || dati.contains("\xC3"))
        return {QStringLiteral("not Windows text")};
    QStringList out;
    QString sezione;
    // The bytes are decoded from Windows-1252 and then split into lines. A line that starts with
    // '[' becomes the current section. Each other line containing '=' adds the section plus the
    // text before its first '=', so "[Strings]" followed by "12=Ciao" gives "[Strings]12". Order
    // and duplicates are kept.
    for (const QString &riga : textcodec::splitLines(textcodec::fromWindows1252(dati))) {
        if (riga.startsWith(u'['))
            sezione = riga;
        else if (riga.contains(u'='))
            out << sezione + riga.left(riga.indexOf(u'='));
    }
    return out;
}

// Lets the window test skip captions with no letter in them, such as digits or punctuation, which
// the files need not hold.
bool haLettere(const QString &testo)
{
    return std::any_of(testo.begin(), testo.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

void TestLingue::init()
{
    m_amb = std::make_unique<AmbienteTrivanti>();
}

void TestLingue::cleanup()
{
    m_amb.reset();
}

QString TestLingue::fileLingua(const QString &nome) const
{
    return paths::join(languageFolder(), nome + QStringLiteral(".lng"));
}

// Because both lists keep file order, the English file must hold the same sections and keys in the
// same order as the Italian one, apart from the translator's keys that are removed.
void TestLingue::bothFilesHoldTheSameTexts()
{
    QStringList italiano = chiavi(fileLingua(QStringLiteral("Italiano")));
    QStringList inglese = chiavi(fileLingua(QStringLiteral("English")));
    // The translator's lines belong to a translation only.
    inglese.removeIf([](const QString &k) { return k.startsWith(QStringLiteral("[Strings]999")); });
    // Without this check, two unreadable files would give equal lists, either both empty or both
    // holding the same marker entry, and would pass.
    QVERIFY(italiano.size() > 100);
    QCOMPARE(inglese, italiano);
}

// Loads each window and builds the key for each text it shows, using the window's form name as the
// section. A control in a control array gets its index in the key: a control Label1 at index 2
// gives "Label1(2).Caption". Each tab of a tab widget gives "name.TabCaption(t)". Every key must
// then have a non-empty value in both files.
void TestLingue::everyTextOfTheWindowsIsInBothFiles()
{
    TrivantiApp &app = m_amb->app();
    const QList<Form *> finestre = {&app.window<FormAvvio>(),     &app.window<FormMenu>(),
                                    &app.window<FormConfigura>(), &app.window<FormInfo>(),
                                    &app.window<frmLab0>(),       &app.window<frmLab1>(),
                                    &app.window<frmLab3>()};
    // Texts the windows write themselves.
    const QStringList proprie = {"mnuLanguage", "mnuLineeMuri"};
    for (Form *f : finestre) {
        f->load();
        FormWidget *w = f->widget();
        QVERIFY(w);
        QStringList testi;
        // The window's own caption is required only when it is non-empty.
        if (!vbctl::caption(w).isEmpty())
            testi << w->formName() + QStringLiteral(".Caption");
        for (QObject *c : w->controls()) {
            const QString nome = vbctl::name(c);
            if (proprie.contains(nome))
                continue;
            // A negative index marks a control that is not in an array, so its plain name is the
            // key.
            const int i = vbctl::index(c);
            const QString chiave = i >= 0 ? QStringLiteral("%1(%2)").arg(nome).arg(i) : nome;
            if (haLettere(vbctl::caption(c)))
                testi << chiave + QStringLiteral(".Caption");
            if (!vbctl::toolTip(c).isEmpty())
                testi << chiave + QStringLiteral(".ToolTipText");
            if (auto *schede = qobject_cast<QTabWidget *>(c)) {
                for (int t = 0; t < schede->count(); ++t)
                    testi << QStringLiteral("%1.TabCaption(%2)").arg(nome).arg(t);
            }
        }
        for (const QString &lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            for (const QString &chiave : std::as_const(testi)) {
                // The value is optional. Both a missing key and an empty value fail, and the
                // message names the language, the window and the key.
                const auto valore = ReadIni(fileLingua(lingua), w->formName(), chiave);
                QVERIFY2(valore && !valore->isEmpty(),
                         qPrintable(lingua + ": " + w->formName() + " " + chiave));
            }
        }
        // Each window is unloaded and pending events are processed before the next window loads.
        f->unload();
        windowtesting::flushEvents();
    }
}

void TestLingue::switchRetranslatesEveryLoadedWindow()
{
    // Upper case is switched on before the menu shows, so the Frame1 check below can see that it
    // survives retranslation.
    m_amb->stato().Maiuscolo = true;
    FormMenu &menu = m_amb->app().window<FormMenu>();
    menu.show();
    QVERIFY(windowtesting::tick(menu.widget()->control(QStringLiteral("Timer1"))));
    // Another window loaded at the same time is translated too.
    FormConfigura &impostazioni = m_amb->app().window<FormConfigura>();
    impostazioni.load();
    // mnuLanguage is a control array of actions. The checks below pin index 0 to English and index
    // 1 to Italiano, with Italiano checked at the start.
    const auto voce = [&](int k) {
        return qobject_cast<QAction *>(menu.widget()->control(QStringLiteral("mnuLanguage"), k));
    };
    QCOMPARE(vbctl::caption(voce(0)), QStringLiteral("English"));
    QCOMPARE(vbctl::caption(voce(1)), QStringLiteral("Italiano"));
    QVERIFY(voce(1)->isChecked());

    // Triggering English moves the check mark and sets both CurrentLanguage and the stored
    // setting. It also retranslates the menu and the settings window, which was loaded separately,
    // including a tab caption.
    voce(0)->trigger();
    QVERIFY(voce(0)->isChecked());
    QVERIFY(!voce(1)->isChecked());
    QCOMPARE(CurrentLanguage(), QStringLiteral("English"));
    QCOMPARE(readLangSetting(), QStringLiteral("English"));
    FormWidget *m = menu.widget();
    FormWidget *c = impostazioni.widget();
    // The user's upper case stays after the translation.
    QCOMPARE(vbctl::caption(m->control(QStringLiteral("Frame1"))),
             QStringLiteral("CHOOSE THE LEVEL"));
    QCOMPARE(vbctl::caption(m->control(QStringLiteral("mnuConfigura"))),
             QStringLiteral("&Settings"));
    QCOMPARE(vbctl::caption(c->control(QStringLiteral("CheckSuoni"))), QStringLiteral("Sounds on"));
    QCOMPARE(qobject_cast<QTabWidget *>(c->control(QStringLiteral("TabStrip1")))->tabText(3),
             QStringLiteral("Input mode"));

    // Switching back writes Italiano and restores the Italian texts in both windows.
    voce(1)->trigger();
    QCOMPARE(readLangSetting(), QStringLiteral("Italiano"));
    QCOMPARE(vbctl::caption(m->control(QStringLiteral("mnuConfigura"))),
             QStringLiteral("&Configurazioni"));
    QCOMPARE(vbctl::caption(c->control(QStringLiteral("CheckSuoni"))),
             QStringLiteral("Attiva suoni"));
    QCOMPARE(qobject_cast<QTabWidget *>(c->control(QStringLiteral("TabStrip1")))->tabText(3),
             QStringLiteral("Modalità di input"));
}

QTEST_MAIN(TestLingue)
#include "tst_lingue.moc"
