/*
 * Supplies the common frame of the race document windows: toolbar, race boxes, member and pigeon
 * lists, and their wiring. A derived constructor calls crearBarra first, since it installs the
 * window's layout and returns the column the rest goes into, then builds the lists, and only then
 * calls seguirSocio and seguirTeclas, which use them. Toolbar clicks come back to the derived
 * class through ejecutar and salir.
 */
#include "races/documents/VentanaDocumento.h"

#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace documentos {

VentanaDocumento::VentanaDocumento(ProgramState& state, QWidget* parent, const QString& nombre,
                                   const QString& titulo)
    : QDialog(parent), s(state) {
    setObjectName(nombre);
    setWindowTitle(titulo);
}

QVBoxLayout* VentanaDocumento::crearBarra(QList<listas::AccionLista> acciones,
                                          const QString& claveSalir) {
    // The exit goes last, so its number equals the size of the list after this append: with two
    // actions passed in, it is 3. The handler below relies on that to tell it from the others.
    acciones.append({.clave = claveSalir,
                     .tooltip = u"Salir"_s,
                     .leyenda = u"S Salir"_s,
                     .conTecla = false,
                     .texto = u"Salir"_s});
    auto* h = new QHBoxLayout(this);
    barra_ = new listas::BarraNumerada(this, s.services.dialogs, acciones,
                                       [this, ultima = acciones.size()](int n, bool) {
                                           if (n == ultima) {
                                               salir();
                                           } else {
                                               ejecutar(n);
                                           }
                                       },
                                       {.nombreLeyenda = u"Frame2"_s, .vertical = true});
    h->addWidget(barra_->barra());
    auto* v = new QVBoxLayout;
    h->addLayout(v, 1);
    return v;
}

void VentanaDocumento::seguirTeclas(TeclasSocios::Partes partes) {
    // These five parts are filled in here whatever the caller put in them; the caller supplies the
    // checks, keys and callbacks.
    partes.ventana = this;
    partes.dialogs = s.services.dialogs;
    partes.barra = barra_;
    partes.socios = ListView1;
    partes.palomas = ListView2;
    // The pointer is not kept because the object makes itself a child of the window and is
    // destroyed with it.
    new TeclasSocios(std::move(partes));
}

// The numbers must include 2 and 3, which are placed below, and also 1 when the code is not typed,
// because Text1 is then taken from the boxes. The others are created without a place in the grid,
// left for the caller to add.
QGridLayout* VentanaDocumento::crearConcurso(std::initializer_list<int> numeros,
                                             bool codigoEscrito) {
    auto* Frame4 = ui::groupBox(this, u"&Concurso"_s, u"Frame4"_s);
    auto* g = new QGridLayout(Frame4);
    for (int n : numeros) {
        cajas_[n] = ui::shownBox(Frame4, u"Text"_s + QString::number(n));
    }
    Text1 = codigoEscrito ? ui::lineEdit(Frame4, u"Text1"_s, 8) : cajas_.value(1);
    cajas_[1] = Text1;
    g->addWidget(Text1, 0, 0);
    g->addWidget(cajas_[2], 0, 1, 1, 4);
    g->addWidget(cajas_[3], 0, 5, 1, 2);
    g->setColumnStretch(1, 1);
    return g;
}

QList<ui::ListColumn> VentanaDocumento::columnasLectura(double anchoNombre) {
    return {{u"Licencia"_s, 1100, Qt::AlignLeft}, {u"Nombre"_s, anchoNombre, Qt::AlignLeft},
            {u"Desv"_s, 600, Qt::AlignRight},     {u"Palenv"_s, 700, Qt::AlignRight},
            {u"PalReg"_s, 700, Qt::AlignRight},   {u"Dista"_s, 900, Qt::AlignRight},
            {u"TCesca"_s, 700, Qt::AlignLeft},    {u"HRM"_s, 600, Qt::AlignLeft},
            {u"Club"_s, 600, Qt::AlignCenter},    {u"*"_s, 300, Qt::AlignCenter},
            {u"P"_s, 400, Qt::AlignRight},        {u"AR"_s, 400, Qt::AlignCenter}};
}

void VentanaDocumento::crearSocios(QVBoxLayout* columna, const QList<ui::ListColumn>& columnas,
                                   bool marcables) {
    auto* Frame1 = ui::groupBox(this, u"Socios"_s, u"Frame1"_s);
    auto* v1 = new QVBoxLayout(Frame1);
    ListView1 = new ui::ListView(Frame1);
    ListView1->setObjectName(u"ListView1"_s);
    if (marcables) {
        ListView1->setCheckBoxes(true);
    }
    ListView1->setColumns(columnas);
    v1->addWidget(ListView1);
    columna->addWidget(Frame1, 1);
}

void VentanaDocumento::crearPalomas(QVBoxLayout* columna, const QList<ui::ListColumn>& columnas) {
    ListView2 = new ui::ListView(this);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setColumns(columnas);
    columna->addWidget(ListView2, 1);
}

// The listing runs on each change of selection except while llenando_ is up, so code that refills
// the member list raises the flag and lists the pigeons itself afterwards.
void VentanaDocumento::seguirSocio(const std::function<void()>& listarPalomas) {
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this, listarPalomas] {
        if (!llenando_) {
            ui::guard(s.services.dialogs, listarPalomas);
        }
    });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView2->setFocus(); });
}

// Handles a key pressed in the race code box. True means the key is used up; false lets the box
// treat it as typing.
bool VentanaDocumento::teclaConcurso(const QKeyEvent* k,
                                     const std::function<bool()>& hayConcursos) {
    const int tecla = k->key();
    // Let through before the races are looked up, so that pressing Shift alone does not bring up
    // the notice.
    if (tecla == Qt::Key_Control || tecla == Qt::Key_Shift || tecla == Qt::Key_Alt) {
        return false;
    }
    if (!hayConcursos()) {
        s.services.dialogs->aviso(u"No Hay Concursos "_s);
        return true;
    }
    if (tecla == Qt::Key_F1) {
        if (k->modifiers() == Qt::NoModifier) {
            lookups::abrirAyuda(s, lookups::Ayuda::Concurso, Text1);
        }
        // F1 with a modifier is used up as well, without opening the help.
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        ListView1->setFocus();
        return true;
    }
    return false;
}

// The number must belong to a registered box, since an unknown one yields a null pointer that is
// dereferenced here.
QString VentanaDocumento::texto(int n) const {
    return cajas_.value(n)->text();
}

} // namespace documentos
