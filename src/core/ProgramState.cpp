#include "core/ProgramState.h"

#include "core/BasesDeTrabajo.h"
#include "core/InstallSettings.h"
#include "platform/fs/Files.h"

#include <QDir>

using namespace Qt::StringLiterals;

ProgramState::ProgramState(QString programFolder, Services s)
    : services(s), RutaPrograma(QDir::cleanPath(programFolder)),
      RutaDatos(QDir::cleanPath(programFolder) + u"/Datos/"_s),
      settings_(std::make_unique<InstallSettings>(RutaPrograma + u"/tirsel.ini"_s)),
      files_(std::make_unique<fs::Files>(fs::PathResolver(
          RutaPrograma, [this](QChar drive) { return settings_->driveFolder(QString(drive)); }))) {
    RutaProgramaBarra = RutaPrograma + u'/';
}

ProgramState::~ProgramState() {
    core::soltarComprobaciones(*this);
}
