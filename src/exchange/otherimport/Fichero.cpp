#include "exchange/otherimport/Fichero.h"

#include "core/ProgramState.h"
#include "platform/dbase/Table.h"
#include "platform/sheet/SheetError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StatusText.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace otherimport {

void FicheroElegido::elegir(ProgramState& s, const QString& filtro) {
    const QString elegida = s.services.dialogs->openFile(
        u"Abrir"_s, filtro, ruta.isEmpty() ? QString() : QFileInfo(ruta).path());
    if (elegida.isEmpty())
        return;
    ruta = elegida;
    titulo = QFileInfo(elegida).fileName();
    s.RutaFichero = elegida;
}

Ocupado::Ocupado() {
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

Ocupado::~Ocupado() {
    QApplication::restoreOverrideCursor();
}

void ponerTexto(QLineEdit* caja, const QString& texto) {
    // The column's width is kept aside the first time, so that a later,
    // shorter value gives the box back its limit.
    QVariant ancho = caja->property("anchoColumna");
    if (!ancho.isValid()) {
        ancho = caja->maxLength();
        caja->setProperty("anchoColumna", ancho);
    }
    caja->setMaxLength(std::max(ancho.toInt(), static_cast<int>(texto.size())));
    caja->setText(texto);
    caja->setCursorPosition(0);
}

void avisar(ProgramState& s, const QString& mensaje) {
    s.services.dialogs->message(mensaje, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
}

bool leerConBarra(ProgramState& s, QProgressBar* barra,
                  const std::function<void(const std::function<void(int, int)>&)>& lectura) {
    std::optional<QString> error;
    {
        Ocupado ocupado;
        barra->setValue(0);
        barra->show();
        try {
            lectura([barra](int valor, int maximo) {
                barra->setRange(0, maximo);
                barra->setValue(valor);
            });
        } catch (const sheet::SheetError& e) {
            error = e.message();
        } catch (const dbase::Error& e) {
            error = e.message();
        }
        barra->hide();
    }
    if (error)
        avisar(s, *error);
    return !error;
}

void salirAImportar(ProgramState& s, QDialog* ventana) {
    if (s.services.status)
        s.services.status->show(u"Eliga la Opci\u00f3n de Importar"_s);
    ventana->reject();
}

} // namespace otherimport
