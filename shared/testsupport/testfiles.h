#pragma once

#include <QByteArray>
#include <QString>

// Whole files for test fixtures and for checking what a program wrote.
namespace testfiles {

// The file's bytes; "<missing>" when it cannot be read.
QByteArray readFile(const QString &path);

// Writes `data` as the whole file; a fixture that cannot be written ends the test run.
void writeFile(const QString &path, const QByteArray &data);

} // namespace testfiles
