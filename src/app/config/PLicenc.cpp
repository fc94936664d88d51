#include "app/config/PLicenc.h"

#include "core/ProgramState.h"
#include "core/ReglasConfiguracion.h"
#include "platform/db/Error.h"
#include "platform/ui/FormBehaviour.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace config {

PLicenc::PLicenc(ProgramState& state, QWidget* parent)
    : VentanaFilaUnica(state, QString(Nombre), u"Configuración de las Licencias"_s,
                       u"Precio de Licencias"_s, parent) {
    construir();
    try {
        state_.rsLicencia = state_.dbPal.openRecordset(u"select * from licencia order by lnaca"_s);
    } catch (const db::Error& e) {
        aviso(u"No se han podido leer las Licencias: "_s + e.description());
    }
    const bool nacional = core::nacionalEditable(state_.TipoInstalacion, state_.CodRegion);
    Nacional->setEnabled(nacional);
    conf->setText(nacional ? u"Licencias Nac y Reg"_s : u"Licencias Regionales"_s);
    reabrirConfig();
    abrir();
}

void PLicenc::construir() {
    const Cuerpo cuerpo = construirCuerpo();
    conf = cuerpo.titulo;
    Marco = cuerpo.marco;
    QGridLayout* marco = cuerpo.rejilla;

    Nacional = new QGroupBox(u"Lic.Nacionales"_s, Marco);
    Nacional->setObjectName(u"Nacional"_s);
    auto* nac = new QFormLayout(Nacional);
    Text1 = crearCaja(Nacional, u"Text1"_s, Qt::AlignRight);
    Text2 = crearCaja(Nacional, u"Text2"_s, Qt::AlignRight);
    Text3 = crearCaja(Nacional, u"Text3"_s, Qt::AlignRight);
    Text6 = crearCaja(Nacional, u"Text6"_s, Qt::AlignRight);
    // Each box with its caption, which a refusal names.
    const auto fila = [this](QFormLayout* l, const QString& caption, QLineEdit* caja,
                             const QString& marco) {
        l->addRow(new QLabel(caption, l->parentWidget()), caja);
        captions_.insert(caja, marco.isEmpty() ? caption : marco + u" - "_s + caption);
    };
    fila(nac, u"Lic Adultas"_s, Text1, Nacional->title());
    fila(nac, u"Lic Juvenil"_s, Text2, Nacional->title());
    fila(nac, u"Lic Infantil"_s, Text3, Nacional->title());
    fila(nac, u"Cuota"_s, Text6, Nacional->title());
    marco->addWidget(Nacional, 0, 0);

    Regional = new QGroupBox(u"Lic Regionales"_s, Marco);
    Regional->setObjectName(u"Regional"_s);
    auto* reg = new QFormLayout(Regional);
    Text7 = crearCaja(Regional, u"Text7"_s, Qt::AlignRight);
    Text8 = crearCaja(Regional, u"Text8"_s, Qt::AlignRight);
    Text9 = crearCaja(Regional, u"Text9"_s, Qt::AlignRight);
    Text5 = crearCaja(Regional, u"Text5"_s, Qt::AlignRight);
    fila(reg, u"Lic Adultas"_s, Text7, Regional->title());
    fila(reg, u"Lic Juvenil"_s, Text8, Regional->title());
    fila(reg, u"Lic Infantil"_s, Text9, Regional->title());
    fila(reg, u"Cuota"_s, Text5, Regional->title());
    marco->addWidget(Regional, 0, 1);

    auto* abajo = new QFormLayout;
    Text4 = crearCaja(Marco, u"Text4"_s, Qt::AlignRight);
    Text10 = crearCaja(Marco, u"Text10"_s, Qt::AlignRight);
    abajo->addRow(new QLabel(u"Seguro"_s, Marco), Text4);
    abajo->addRow(new QLabel(u"Prec Anilla"_s, Marco), Text10);
    captions_.insert(Text4, u"Seguro"_s);
    captions_.insert(Text10, u"Prec Anilla"_s);
    marco->addLayout(abajo, 1, 0, 1, 2);

    for (QLineEdit* c : {Text1, Text2, Text3, Text5, Text4}) {
        ceroAlSalir(c);
    }
    // The boxes that do not select their text on focus.
    for (QLineEdit* c : {Text6, Text10}) {
        ui::FormBehaviour::keepCaret(c);
    }

    QWidget* orden[] = {Text1,       Text2,         Text3,     Text7,  Text8, Text9, Text4,
                        ConfAceptar, confModificar, confSalir, Text10, Text6, Text5};
    for (size_t i = 1; i < std::size(orden); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }
}

void PLicenc::cargar() {
    const DatosLicencia d = leerLicencia(state_.rsLicencia);
    const std::pair<QLineEdit*, const QString*> cajas[] = {
        {Text1, &d.lnaca},  {Text2, &d.lnacj},    {Text3, &d.lnaci}, {Text6, &d.cuotan},
        {Text7, &d.lrega},  {Text8, &d.lregj},    {Text9, &d.lregi}, {Text5, &d.cuota},
        {Text4, &d.seguro}, {Text10, &d.panilla},
    };
    for (const auto& [c, valor] : cajas) {
        c->setText(*valor);
    }
}

bool PLicenc::guardar() {
    // An amount that is not a number would be lost: it is refused instead.
    for (QLineEdit* c : {Text1, Text2, Text3, Text7, Text8, Text9, Text4, Text5, Text6, Text10}) {
        if (!c->text().trimmed().isEmpty() && importe(c->text()).isEmpty()) {
            aviso(u"Importe Incorrecto en \"%1\": escriba el importe como 3,5"_s.arg(
                captions_.value(c)));
            c->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    DatosLicencia d;
    d.lnaca = Text1->text();
    d.lnacj = Text2->text();
    d.lnaci = Text3->text();
    d.cuotan = Text6->text();
    d.lrega = Text7->text();
    d.lregj = Text8->text();
    d.lregi = Text9->text();
    d.cuota = Text5->text();
    d.seguro = Text4->text();
    d.panilla = Text10->text();
    guardarLicencia(state_.rsLicencia, d);
    return true;
}

QWidget* PLicenc::focoEdicion() {
    return Text7;
}

} // namespace config
