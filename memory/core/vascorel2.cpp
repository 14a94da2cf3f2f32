#include "vascorel2.h"

#include "paths.h"
#include "sequentialtext.h"
#include "textcodec.h"
#include "vbmath.h"

#include <QDir>

#include <algorithm>

namespace vascorel {

namespace {

struct NamedColour
{
    const char *name;
    int value; // &HBBGGRR
};

// Two names share one violet on purpose: the settings window then selects the later one.
constexpr NamedColour kColourTable[Vascorel2::kColours] = {
    {"Bianco", 0xFFFFFF},        {"Rosa Chiaro", 0xC0C0FF},    {"Rosa Scuro", 0x8080FF},
    {"Rosso", 0x0000FF},         {"Arancio Chiaro", 0x80C0FF}, {"Arancio Vivo", 0x0080FF},
    {"Giallo Chiaro", 0xC0FFFF}, {"Giallo Vivo", 0x00FFFF},    {"Marrone Chiaro", 0x0040C0},
    {"Verde Chiaro", 0x80FF80},  {"Verde Vivo", 0x00C000},     {"Azzurro Chiaro", 0xFFFFC0},
    {"Azzurro Vivo", 0xFFFF00},  {"Lilla", 0xFFC0C0},          {"Viola Chiaro", 0xFFC0FF},
    {"Viola Vivo", 0xFFC0FF},    {"Grigio Chiaro", 0xE0E0E0},  {"BluVivo", 0xFF0000},
    {"Viola Intenso", 0xFF00FF}, {"Nero", 0x000000},
};

constexpr int kLines = 4;
constexpr double kWhite = 0xFFFFFF;

// " 10": the sign blank of a number that is never negative.
QString signedText(int n)
{
    return u' ' + QString::number(n);
}

} // namespace

Vascorel2::Vascorel2(RandomSource &random, QString programFolder, QString settingsRoot)
    : m_random(random), m_programFolder(std::move(programFolder)),
      m_settingsRoot(std::move(settingsRoot))
{
}

void Vascorel2::FillColorTables()
{
    for (int i = 0; i < kColours; ++i) {
        ColorNames[i] = QString::fromUtf8(kColourTable[i].name);
        ColorValues[i] = kColourTable[i].value;
    }
}

void Vascorel2::setDefaults()
{
    BackColorSetting = kDefaultBackColor;
    DisplaySpeed = kDefaultSpeed;
    ArchiveNumber = kDefaultArchive;
    UseAllArchives = false;
}

void Vascorel2::ReadSettings()
{
    const std::optional<QStringList> lines = textcodec::readLines(settingsFile());
    if (!lines || lines->size() < kLines) {
        setDefaults();
        return;
    }
    const std::optional<double> colour = seqtext::readNumber(lines->at(0));
    const std::optional<int> speed = seqtext::readInteger16(lines->at(1));
    const std::optional<int> archive = seqtext::readInteger16(lines->at(2));
    if (!colour || !speed || !archive) {
        setDefaults();
        return;
    }
    // A hand-edited file may hold what the settings window cannot show; bring it into range.
    BackColorSetting = static_cast<int>(vb::round(std::clamp(*colour, 0.0, kWhite)));
    DisplaySpeed = std::clamp(*speed, 1, 20);
    ArchiveNumber = std::clamp(*archive, 1, kArchives);
    UseAllArchives = lines->at(3).trimmed() != QStringLiteral("falso");
}

bool Vascorel2::WriteSettings() const
{
    QDir().mkpath(m_settingsRoot);
    return textcodec::writeLines(
        settingsFile(), {seqtext::printNumber(BackColorSetting), signedText(DisplaySpeed),
                         signedText(ArchiveNumber),
                         UseAllArchives ? QStringLiteral("vero") : QStringLiteral("falso")});
}

QString Vascorel2::settingsFile() const
{
    return paths::resolve(m_settingsRoot, QStringLiteral("vascorel2.INI"));
}

QString Vascorel2::picturePath(int archive, int picture) const
{
    const QString archives = paths::resolve(m_programFolder, QStringLiteral("archiviimmagini"));
    const QString folder = paths::resolve(archives, QString::number(archive));
    return paths::resolve(folder, QString::number(picture) + QStringLiteral(".jpg"));
}

} // namespace vascorel
