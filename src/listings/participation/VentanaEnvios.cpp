/*
 * Runs a window with a main list for a typed season and category and a second list for detail.
 * Accepting reads the rows and sets leido_; reconstruir then either lists them or, while leido_ is
 * false, clears the list, and sets the buttons to match. Focus reaching the main list triggers the
 * same rebuild, so it must be repeatable without a new read. Saving and printing do nothing while
 * the main list is empty.
 */
#include "listings/participation/VentanaEnvios.h"

#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace listados {

VentanaEnvios::VentanaEnvios(ProgramState& state, QWidget* parent, const QString& nombre,
                             const QList<ui::ListColumn>& columnas,
                             const QList<ui::ListColumn>& detalle)
    : VentanaTemporada(state, parent, nombre, tituloEnvios(CategoriaEnvio::Regional), Marco::SiNo,
                       u"Command7"_s) {
    auto* frame2 = ui::groupBox(this, u"Categoria"_s, u"Frame2"_s);
    auto* h2 = new QHBoxLayout(frame2);
    Option1 = ui::radioButton(frame2, u"Regional/Federativo"_s, u"Option1"_s);
    Option2 = ui::radioButton(frame2, u"Nacional"_s, u"Option2"_s);
    // Agrees with the Regional title passed to the base constructor, so button and title match
    // when the window opens.
    Option1->setChecked(true);
    h2->addWidget(Option1);
    h2->addWidget(Option2);
    filaSeleccion()->addWidget(frame2);
    filaSeleccion()->addStretch(1);
    // A click changes the title only; the next "Aceptar" reads the category.
    ui::onClicked(Option1, s.services.dialogs, [this] {
        Label1->setText(Option1->isChecked() ? tituloEnvios(CategoriaEnvio::Regional) : QString());
    });
    ui::onClicked(Option2, s.services.dialogs, [this] {
        Label1->setText(Option2->isChecked() ? tituloEnvios(CategoriaEnvio::Nacional) : QString());
    });

    ListView1->setColumns(columnas);
    ponerDetalle(
        detalle, [this] { llenarDetalle(); }, u"Buscar"_s);
    imprimir_ = ui::button(this, u"Imprimir"_s, u"Command5"_s);
    imprimir_->setEnabled(false);
    filaBotones()->insertWidget(2, imprimir_);
    ui::onClicked(imprimir_, s.services.dialogs, [this] { Imprimir(); });
    // Both lists share one eventFilter, which tells them apart by pointer and gives each its own
    // keys.
    ListView1->installEventFilter(this);
    ListView2->installEventFilter(this);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView2->setFocus(); });
    ui::FormBehaviour::keepEnter(ListView2);
    setTabOrder(Text1, Option1);
    setTabOrder(Option2, ListView1);
}

// Empty when neither button is checked; aceptar then asks for a choice and leaves the present
// listing alone.
std::optional<CategoriaEnvio> VentanaEnvios::categoria() const {
    if (Option1->isChecked()) {
        return CategoriaEnvio::Regional;
    }
    if (Option2->isChecked()) {
        return CategoriaEnvio::Nacional;
    }
    return std::nullopt;
}

void VentanaEnvios::aceptar() {
    const auto c = categoria();
    if (!c) {
        s.services.dialogs->aviso(u"Selecione una Opcion"_s);
        return;
    }
    // A season refused or unread lists nothing of the one before.
    leido_ = false;
    // With leido_ just set to false, this clears both lists and disables the print button before
    // the season is opened.
    reconstruir();
    if (!abrirTemporada()) {
        return;
    }
    {
        // The busy state covers the read alone. If leer throws, leido_ is still false, so no
        // partly read rows are shown.
        const ui::Ocupado ocupado;
        leer(temporada(), *c);
    }
    // Season and category are kept as they were when read, because the text box and buttons can
    // change afterwards without a new read.
    temporadaLeida_ = Text1->text();
    categoriaLeida_ = *c;
    leido_ = true;
    reconstruir();
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    }
}

// The buttons are set from the row count after listing, not from leido_, since a successful read
// may still give no rows.
void VentanaEnvios::reconstruir() {
    if (leido_) {
        listar();
    } else {
        ListView1->clearRows();
    }
    const bool filas = ListView1->rowCount() > 0;
    documentoSegun(ListView1);
    imprimir_->setEnabled(filas);
    Command6->setEnabled(filas);
    // Without a main row there is nothing to detail, so rows left from an earlier selection are
    // removed.
    if (!filas) {
        ListView2->clearRows();
    }
}

bool VentanaEnvios::eventFilter(QObject* o, QEvent* e) {
    // The rebuild waits for a completed read and is held off while sinReconstruir_ is set. It runs
    // inside the guard because Qt does not support exceptions leaving an event handler. The event
    // is not consumed, so it still goes on to the base class.
    if (o == ListView1 && e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e) && leido_ &&
        !sinReconstruir_) {
        // Every arrival at the list rebuilds it from the rows read, the
        // first row selected with its detail.
        ui::guard(s.services.dialogs, [this] { reconstruir(); });
    } else if (o == ListView1 && e->type() == QEvent::KeyPress) {
        // No search by typing: a character typed in the list is dropped.
        const auto* k = static_cast<const QKeyEvent*>(e);
        // Arrows carry no text and Enter gives a control character, so both pass. A plain or
        // shifted letter, digit or space is dropped, while Ctrl and Alt combinations go through.
        if (!k->text().isEmpty() && k->text().at(0).isPrint() &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            return true;
        }
    } else if (o == ListView2 && e->type() == QEvent::KeyPress &&
               static_cast<const QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Escape goes back from the detail to the main list, the reverse of the double click, and
        // is consumed here so that it has no further effect.
        ListView1->setFocus();
        return true;
    }
    return VentanaTemporada::eventFilter(o, e);
}

void VentanaEnvios::grabar() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    // Focus returns to the list only when the document was written, and that arrival rebuilds the
    // list through eventFilter.
    if (escribirDocumento(nombreDocumento(), documento())) {
        ListView1->setFocus();
    }
}

void VentanaEnvios::Imprimir() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    imprimirListado(u"lidaconft.rpt"_s, report::Folder::Region,
                    [this](db::Database& informe) { escribirEnceste(informe); });
}

} // namespace listados
