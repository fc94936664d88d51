/*
 * Builds the widgets that the import windows have in common and hands them back as small structs
 * of plain pointers. The widgets belong to the window they are built on, so Qt deletes them with
 * it and the structs own nothing. Each builder puts its parts into a layout the caller supplies,
 * in the order they are to appear. What a window does with a chosen entry, with its rows and with
 * its store button stays with the caller.
 */
#include "exchange/importacion/VentanaFichero.h"

#include "core/ProgramState.h"
#include "exchange/formatos/FilasConcurso.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusBox.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace importacion {

ListaFicheros listaFicheros(QDialog* ventana, QVBoxLayout* columna, const QString& titulo,
                            int entradas, int anchoTwips) {
    ListaFicheros l;
    l.List1 = new QListWidget(ventana);
    l.List1->setObjectName(u"List1"_s);
    l.List1->setFixedHeight(l.List1->fontMetrics().height() * entradas);
    l.List1->setMinimumWidth(ui::twipsToPixels(anchoTwips));
    l.Label1 = ui::label(ventana, titulo, u"Label1"_s);
    l.Label1->setBuddy(l.List1);
    columna->addWidget(l.Label1);
    columna->addWidget(l.List1);
    return l;
}

void alElegirFichero(ProgramState& s, QListWidget* lista, QLineEdit* estado,
                     std::function<void(bool dobleClic)> elegir) {
    // The status box is captured as a plain pointer, so it must live as long as the list can still
    // send keys.
    ui::onChosen(lista, s.services.dialogs, std::move(elegir), [estado] { estado->hide(); });
}

QString entradaElegida(const QListWidget* lista) {
    const QListWidgetItem* i = lista->currentItem();
    // A list with no current entry gives a null item here, which the caller sees as an empty text.
    return i ? i->text() : QString();
}

QCheckBox* casillaComa(QWidget* ventana, ProgramState& s) {
    QCheckBox* c = ui::checkBox(ventana, u"Sustituir Punto por Coma"_s, u"Check1"_s);
    c->setChecked(db::fieldOrEmpty(s.rsConfig, u"confcoma"_s).toBool());
    return c;
}

PieImportacion pieImportacion(QDialog* ventana, QHBoxLayout* pie, ProgramState& s) {
    PieImportacion p;
    // The closing words take the room they need; the bar what is left.
    p.Text1 = ui::statusBox(ventana, u"Text1"_s);
    pie->addWidget(p.Text1);
    ui::keepRoom(p.Text1);
    p.ProgressBar1 = new QProgressBar(ventana);
    p.ProgressBar1->setObjectName(u"ProgressBar1"_s);
    pie->addWidget(p.ProgressBar1, 1);
    ui::keepRoom(p.ProgressBar1);
    p.Command4 = ui::button(ventana, u"Grabar"_s, u"Command4"_s);
    p.Command2 = ui::button(ventana, u"&Salir"_s, u"Command2"_s);
    pie->addWidget(p.Command4);
    pie->addWidget(p.Command2);
    // Only the closing button is wired here; connecting Grabar and enabling it is left to the
    // caller.
    p.Command4->setEnabled(false);
    ui::onClicked(p.Command2, s.services.dialogs, [ventana] { ventana->reject(); });
    return p;
}

BarraEstado barraEstado(QWidget* ventana, QHBoxLayout* fila) {
    BarraEstado b;
    b.ProgressBar1 = new QProgressBar(ventana);
    b.ProgressBar1->setObjectName(u"ProgressBar1"_s);
    b.Text1 = ui::statusBox(ventana, u"Text1"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{b.ProgressBar1, b.Text1}) {
        // The bar gets stretch 1 and takes the spare width; the status box gets 0.
        fila->addWidget(w, w == b.Text1 ? 0 : 1);
        ui::keepRoom(w);
        w->hide();
    }
    return b;
}

void ponerFilas(ui::ModelListView& vista, formatos::FilasConcurso& filas,
                const QList<ui::ListColumn>& columnas) {
    QStringList titulos;
    QList<Qt::Alignment> alineacion;
    for (const ui::ListColumn& c : columnas) {
        titulos << c.caption;
        alineacion << c.alignment;
    }
    // Entry n of both lists describes column n of the view, so model and view must be given the
    // same columns.
    filas.setCabeceras(titulos, alineacion);
    vista.setColumns(columnas);
}

} // namespace importacion
