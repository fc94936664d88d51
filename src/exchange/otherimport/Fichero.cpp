/*
 * Carries a file choice from the open dialog to a window's list, and wraps the reading that
 * follows. FicheroElegido holds the path and title, listarFichero shows the title, and
 * parteFichero wires the list so that choosing its entry reveals the accept button. leerConBarra
 * runs the caller's reading and turns a workbook or table error into one message and a false
 * result. Dialogs and status text are reached through the services of ProgramState.
 */
#include "exchange/otherimport/Fichero.h"

#include "core/ProgramState.h"
#include "platform/dbase/Table.h"
#include "platform/sheet/SheetError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/TrabajoLargo.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace otherimport {

void FicheroElegido::elegir(ProgramState& s, const QString& filtro) {
    // The dialog starts in the folder of the window's earlier choice, or is given no folder when
    // there is none.
    const QString elegida = s.services.dialogs->openFile(
        u"Abrir"_s, filtro, ruta.isEmpty() ? QString() : QFileInfo(ruta).path());
    if (elegida.isEmpty())
        return;
    ruta = elegida;
    titulo = QFileInfo(elegida).fileName();
    s.RutaFichero = elegida;
}

ParteFichero parteFichero(ProgramState& s, QWidget* ventana, QHBoxLayout* fila, int ancho,
                          std::function<void()> alTeclear) {
    ParteFichero p;
    auto* ficheros = new QVBoxLayout;
    p.Label1 = ui::label(ventana, u"Ficheros xls "_s, u"Label1"_s);
    p.List1 = new QListWidget(ventana);
    p.List1->setObjectName(u"List1"_s);
    p.List1->setFixedHeight(p.List1->fontMetrics().height() * 2 + 8);
    p.List1->setMinimumWidth(ui::twipsToPixels(ancho));
    p.Label1->setBuddy(p.List1);
    ficheros->addWidget(p.Label1);
    ficheros->addWidget(p.List1);
    fila->addLayout(ficheros, 1);
    auto* botones = new QVBoxLayout;
    p.Command4 = ui::button(ventana, u"Buscar"_s, u"Command4"_s);
    p.Command1 = ui::button(ventana, u"Aceptar"_s, u"Command1"_s);
    botones->addWidget(p.Command4);
    botones->addWidget(p.Command1);
    botones->addStretch(1);
    fila->addLayout(botones);
    ui::keepRoom(p.Command1);
    p.Command1->hide();
    // The handler runs long after this function returns, so it holds its own copy of p, whose
    // controls must all exist by now; s is held by reference and must outlive the list.
    ui::onChosen(
        p.List1, s.services.dialogs,
        [&s, p](bool dobleClic) {
            const QListWidgetItem* i = p.List1->currentItem();
            const bool hay = i && !i->text().isEmpty();
            if (!hay && !dobleClic) {
                return; // Enter on an empty list
            }
            // Only a double-click gets this far without an entry, and it is answered with a
            // message.
            if (!hay) {
                p.Command1->hide();
                s.services.dialogs->aviso(u"No hay Archivo,Pon un Archivo xls"_s);
                return;
            }
            p.Command1->show();
            p.Command1->setFocus();
        },
        std::move(alTeclear));
    return p;
}

void listarFichero(QListWidget* lista, const FicheroElegido& fichero) {
    lista->clear();
    if (fichero.titulo.isEmpty())
        return;
    lista->addItem(fichero.titulo);
    lista->setCurrentRow(0);
    lista->setFocus();
}

Ocupado::Ocupado() {
    // Qt stacks override cursors, so the destructor's restore undoes just this one and an outer
    // busy pointer stays.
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
    // With a column of 10, a value of 14 characters raises the limit to 14 and a later one of 6
    // brings it back to 10. The limit must change before setText, which would cut the text to the
    // old one.
    caja->setMaxLength(std::max(ancho.toInt(), static_cast<int>(texto.size())));
    caja->setText(texto);
    // Puts the start of a long value in view instead of its end.
    caja->setCursorPosition(0);
}

void avisar(ProgramState& s, const QString& mensaje) {
    s.services.dialogs->message(mensaje, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
}

bool leerConBarra(ProgramState& s, QProgressBar* barra,
                  const std::function<void(const std::function<void(int, int)>&)>& lectura) {
    // Kept outside the block so that the message appears only after the normal pointer is back and
    // the bar hidden.
    std::optional<QString> error;
    {
        Ocupado ocupado;
        ui::TrabajoLargo trabajo;
        barra->setValue(0);
        barra->show();
        try {
            lectura([barra, &trabajo](int valor, int maximo) {
                // A maximum of 0, as an empty sheet gives, would make Qt show an endless busy bar,
                // so the range is at least 0 to 1.
                barra->setRange(0, std::max(maximo, 1));
                barra->setValue(valor);
                trabajo.pintar();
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
