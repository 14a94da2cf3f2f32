#pragma once

#include <QByteArray>
#include <QString>

// Whole files for test fixtures and for checking what a program wrote.
namespace testfiles {

// The file's bytes; "<missing>" when it cannot be read.
QByteArray readFile(const QString &path);

// Writes `data` as the whole file; a fixture that cannot be written ends the test run.
void writeFile(const QString &path, const QByteArray &data);

// Copies every file below `from` to the same place below `to`, making the folders, executables
// only `withExecutables`; a file that cannot be copied ends the test run.
void copyFolder(const QString &from, const QString &to, bool withExecutables);

} // namespace testfiles
