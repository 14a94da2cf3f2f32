#pragma once

#include "maze/core/profilo.h"
#include "maze/ui/trivantiapp.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include <QStringList>

#include <memory>

namespace trivanti {

// Trivanti as it starts, for tests: the program's world of ProgramEnvironment, its language
// files in use, start-up done for the default user.
class AmbienteTrivanti : public ProgramEnvironment
{
public:
    AmbienteTrivanti();
    ~AmbienteTrivanti();

    TrivantiApp &app() { return *m_app; }
    Trivanti &stato() { return m_app->stato; }

    QString cartellaProfili() const;

    // Writes `profilo` into the profile folder, under the file name `file`.
    void scriviProfilo(const QString &file, const Profilo &profilo);
    // The profile file `file` as its sixteen lines; empty when it is missing.
    QStringList righeProfilo(const QString &file) const;

private:
    std::unique_ptr<TrivantiApp> m_app;
};

} // namespace trivanti
