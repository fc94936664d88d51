#include "masterdata/zones/VentanaZonas.h"

#include "app/ProgramState.h"
#include "common/lookups/Protocolo.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zonas {

namespace {
const QString kEstado = u"Mantenimiento de Zona"_s;
}

VentanaZonas::VentanaZonas(ProgramState& state, const QString& nombre, QWidget* parent)
    : QDialog(parent), s(state) {
    setObjectName(nombre);
    ui::showStatusWhenActive(this, s.services.status, [] { return QString(kEstado); });
    cuerpo = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(u"Toolbar1"_s);
    const QStringList textos{u"Aceptar"_s,   u"Grabar"_s, u"Anular"_s,
                             u"Modificar"_s, u"Buscar"_s, u"Salir"_s};
    for (int i = 0; i < 6; ++i) {
        QAction* a = Toolbar1->addAction(textos[i]);
        a->setObjectName(u"b"_s + QString::number(i + 1));
        connect(a, &QAction::triggered, this, [this, i] { accion(i + 1, false); });
        botones_[i] = a;
    }
    cuerpo->addWidget(Toolbar1);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(u"Frame1"_s);
    auto* leyenda = new QHBoxLayout(Frame1);
    for (const QString& t : {u"1 Aceptar"_s, u"2 Grabar"_s, u"3 Anular"_s, u"4 Modificar"_s,
                             u"5 Buscar"_s, u" 6 Salir"_s}) {
        leyenda->addWidget(new QLabel(t, Frame1));
    }
    Frame1->hide();
    cuerpo->addWidget(Frame1);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({ui::ListColumn{u"Codig"_s, 900}, ui::ListColumn{u"Nombre"_s, 5500}});
    ListView1->installEventFilter(this);
    cuerpo->addWidget(ListView1);

    move(ui::twipsToPixels(2000), ui::twipsToPixels(2000));
    resize(ui::twipsToPixels(7500), ui::twipsToPixels(4000));
}

QAction* VentanaZonas::boton(int n) const {
    return n >= 1 && n <= 6 ? botones_[n - 1] : nullptr;
}

void VentanaZonas::habilitar(std::initializer_list<int> botones, bool si) {
    for (int n : botones) {
        boton(n)->setEnabled(si);
    }
}

void VentanaZonas::reabrir() {
    s.rsZona = {};
    if (!s.dbComuzona.isOpen()) {
        return;
    }
    try {
        s.rsZona = s.dbComuzona.openRecordset(u"select * from zona order by codigo"_s);
    } catch (const db::Error&) {
        s.rsZona = {}; // no zone table: the window shows no zones
    }
}

bool VentanaZonas::hayZonas() const {
    return s.rsZona.isOpen() && s.rsZona.recordCount() > 0;
}

void VentanaZonas::llenar(const QString& seleccion) {
    ListView1->clearRows();
    if (!hayZonas()) {
        return;
    }
    s.rsZona.moveFirst();
    for (; !s.rsZona.eof(); s.rsZona.moveNext()) {
        const QString codigo = s.rsZona.text(u"codigo"_s);
        ListView1->addRow(codigo, {codigo, s.rsZona.text(u"nombre"_s)});
    }
    s.rsZona.moveFirst();
    QTreeWidgetItem* fila = seleccion.isEmpty() ? nullptr : ListView1->rowByKey(seleccion);
    ListView1->selectRow(fila ? fila : ListView1->row(0));
}

bool VentanaZonas::temporadaAbierta() const {
    return s.AnoTrabajo == s.AnoActual;
}

void VentanaZonas::buscar() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    habilitar({1, 2, 3, 4, 5, 6}, false);
    s.ModoEdicion = false;
    if (lookups::pedirBusqueda(s, lookups::TipoBusqueda::Club, this)) {
        QTreeWidgetItem* antes = ListView1->selectedRow();
        QTreeWidgetItem* hallada = ListView1->findRow(s.TextoBuscado);
        if (!hallada) {
            s.services.dialogs->message(u"Zona no Encontrada"_s, ui::Buttons::Ok,
                                        ui::Icon::Information);
            if (antes) {
                ListView1->selectRow(antes);
            }
        } else {
            ListView1->selectRow(hallada);
        }
    }
    ListView1->setFocus();
    if (temporadaAbierta()) {
        habilitar({1, 2, 3, 4}, true);
    }
    habilitar({5, 6}, true);
}

void VentanaZonas::salir() {
    if (s.services.status) {
        s.services.status->show(kEstado);
    }
    close();
}

void VentanaZonas::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Control) {
        Frame1->show();
    }
    if (e->modifiers() == Qt::ControlModifier && e->key() >= Qt::Key_1 && e->key() <= Qt::Key_6) {
        const int n = e->key() - Qt::Key_0;
        if (boton(n)->isEnabled()) {
            accion(n, true);
        }
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        return; // the window is left by "Salir", Ctrl+6 or its close box
    }
    QDialog::keyPressEvent(e);
}

void VentanaZonas::keyReleaseEvent(QKeyEvent* e) {
    Frame1->hide();
    QDialog::keyReleaseEvent(e);
}

bool VentanaZonas::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyRelease) {
        Frame1->hide();
    }
    return QDialog::eventFilter(o, e);
}

} // namespace zonas
