#include "app/config/ConfCamptos.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Widgets.h"

#include "app/config/FilaUnica.h"
#include "core/ProgramState.h"
#include "core/ReglasConfiguracion.h"
#include "platform/db/Error.h"
#include "platform/ui/FormBehaviour.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace config {

namespace {

QLabel* etiqueta(QWidget* padre, const QString& texto, const QString& nombre = {}) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

} // namespace

ConfCamptos::ConfCamptos(ProgramState& state, QWidget* parent)
    : VentanaFilaUnica(state, QString(Nombre), u"Configuración de los Campeonatos"_s,
                       u"Configuración del Programa"_s, parent) {
    construir();

    const QString tcampto = db::textOrEmpty(state_.rsConfig, u"tcampto"_s);
    const QString comunidad = db::textOrEmpty(state_.rsConfig, u"comunidad"_s);
    state_.campeonato.TipoCampeonato = tcampto.left(1);
    codRegion_ = core::codigoComunidad(comunidad);
    vista_ = vistaCamptos(state_.TipoInstalacion, codRegion_, tcampto);
    Nacional->setTitle(vista_.tituloNacional);
    Check3->setVisible(vista_.socialVisible);
    try {
        state_.rsCamptos = state_.dbPal.openRecordset(u"select * from camptos order by csega"_s);
    } catch (const db::Error& e) {
        aviso(u"No se han podido leer los Campeonatos: "_s + e.description());
    }
    const db::TextWidths ancho(state_.rsCamptos);
    const std::pair<QLineEdit*, const char16_t*> cajas[] = {
        {Text1, u"nv"},   {Text2, u"nm"},   {Text3, u"nf"},     {Text4, u"ngf"},
        {Text5, u"np"},   {Text13, u"npa"}, {Text6, u"nr"},     {Text7, u"rv"},
        {Text8, u"rm"},   {Text9, u"rf"},   {Text10, u"rgf"},   {Text11, u"rp"},
        {Text12, u"rpa"}, {Text16, u"csp"}, {Text14, u"csega"}, {Text15, u"nvuelos"},
        {Text17, u"rpe"},
    };
    for (const auto& [caja, columna] : cajas) {
        ui::limitTo(caja, ancho(QString::fromUtf16(columna)));
    }
    Nacional->setEnabled(vista_.nacionalEditable);
    conf->setText(vista_.titulo);
    LabelComunidad->setText(u"Comunidad de "_s + comunidad);
    LabelTipo->setText(u"Tipo de Campeonato : "_s + tcampto);
    reabrirConfig();
    mostrar(camptosIniciales());
    abrir();
}

void ConfCamptos::construir() {
    const Cuerpo cuerpo = construirCuerpo();
    conf = cuerpo.titulo;
    Marco = cuerpo.marco;
    QGridLayout* marco = cuerpo.rejilla;
    QVBoxLayout* izquierda = cuerpo.columna;

    // National counts.
    Nacional = new QGroupBox(Marco);
    Nacional->setObjectName(u"Nacional"_s);
    auto* nac = new QFormLayout(Nacional);
    Text1 = crearCaja(Nacional, u"Text1"_s, Qt::AlignCenter);
    Text2 = crearCaja(Nacional, u"Text2"_s, Qt::AlignCenter);
    Text3 = crearCaja(Nacional, u"Text3"_s, Qt::AlignCenter);
    Text4 = crearCaja(Nacional, u"Text4"_s, Qt::AlignCenter);
    Text5 = crearCaja(Nacional, u"Text5"_s, Qt::AlignCenter);
    Text13 = crearCaja(Nacional, u"Text13"_s, Qt::AlignCenter);
    Text6 = crearCaja(Nacional, u"Text6"_s, Qt::AlignCenter);
    const std::pair<QLineEdit*, QString> nacionales[] = {
        {Text1, u"P. Veloc"_s},   {Text2, u"P. M Fondo"_s}, {Text3, u"P. Fondo"_s},
        {Text4, u"P. GF"_s},      {Text5, u"P. Jov."_s},    {Text13, u"P Año"_s},
        {Text6, u"P. C.S.M.R"_s},
    };
    for (const auto& [c, texto] : nacionales) {
        c->setMaxLength(1);
        ceroAlSalir(c);
        nac->addRow(etiqueta(Nacional, texto), c);
    }
    // Shown for reference only: neither loaded nor stored.
    nac->addRow(etiqueta(Nacional, u"Nº Palomas.por Vuelos"_s));
    VuelosP = crearCaja(Nacional, u"VuelosP"_s, Qt::AlignCenter);
    VuelosP->setText(u"10"_s);
    VuelosGF = crearCaja(Nacional, u"VuelosGF"_s, Qt::AlignCenter);
    VuelosGF->setText(u"5"_s);
    nac->addRow(etiqueta(Nacional, u"P"_s), VuelosP);
    nac->addRow(etiqueta(Nacional, u"GF"_s), VuelosGF);
    marco->addWidget(Nacional, 0, 0, 2, 1);

    // Regional counts.
    Regional = new QGroupBox(u"Nº de Palomas que Puntuan Regionales"_s, Marco);
    Regional->setObjectName(u"Regional"_s);
    auto* reg = new QFormLayout(Regional);
    Text7 = crearCaja(Regional, u"Text7"_s, Qt::AlignCenter);
    Text8 = crearCaja(Regional, u"Text8"_s, Qt::AlignCenter);
    Text9 = crearCaja(Regional, u"Text9"_s, Qt::AlignCenter);
    Text10 = crearCaja(Regional, u"Text10"_s, Qt::AlignCenter);
    Text11 = crearCaja(Regional, u"Text11"_s, Qt::AlignCenter);
    Text12 = crearCaja(Regional, u"Text12"_s, Qt::AlignCenter);
    Text17 = crearCaja(Regional, u"Text17"_s, Qt::AlignCenter);
    reg->addRow(etiqueta(Regional, u"P. Veloc."_s), Text7);
    reg->addRow(etiqueta(Regional, u"P. M Fondo"_s), Text8);
    reg->addRow(etiqueta(Regional, u"P. Fondo"_s), Text9);
    reg->addRow(etiqueta(Regional, u"P. G.Fondo"_s), Text10);
    reg->addRow(etiqueta(Regional, u"P. Jovenes"_s), Text11);
    reg->addRow(etiqueta(Regional, u"P Año"_s), Text12);
    LabelEspecial = etiqueta(Regional, u"P Especial"_s, u"LabelEspecial"_s);
    reg->addRow(LabelEspecial, Text17);
    for (QLineEdit* c : {Text10, Text11, Text12}) {
        ceroAlSalir(c);
    }
    quitar = new QCheckBox(u"Quitar el Peor Vuelo"_s, Regional);
    quitar->setObjectName(u"quitar"_s);
    Unir = new QCheckBox(u"Unir Fondo-GFondo"_s, Regional);
    Unir->setObjectName(u"Unir"_s);
    uvmf = new QCheckBox(u"Unir Vel-MFondo"_s, Regional);
    uvmf->setObjectName(u"uvmf"_s);
    reg->addRow(quitar);
    reg->addRow(Unir);
    reg->addRow(uvmf);
    marco->addWidget(Regional, 0, 1);

    Seguridad = new QGroupBox(u"Campto Seguridad"_s, Marco);
    Seguridad->setObjectName(u"Seguridad"_s);
    auto* seg = new QFormLayout(Seguridad);
    Text14 = crearCaja(Seguridad, u"Text14"_s, Qt::AlignCenter);
    Text15 = crearCaja(Seguridad, u"Text15"_s, Qt::AlignCenter);
    ceroAlSalir(Text14);
    seg->addRow(etiqueta(Seguridad, u"Camptp Seg"_s), Text14);
    seg->addRow(etiqueta(Seguridad, u"Nº Vuelo"_s), Text15);
    marco->addWidget(Seguridad, 1, 1);

    Club = new QGroupBox(u"Campto de Club"_s, Marco);
    Club->setObjectName(u"Club"_s);
    auto* club = new QFormLayout(Club);
    Text16 = crearCaja(Club, u"Text16"_s, Qt::AlignCenter);
    club->addRow(etiqueta(Club, u"Nºde Socios que Puntua"_s), Text16);
    marco->addWidget(Club, 2, 0);

    Puntuacion = new QGroupBox(u"Tipo de Puntuacion Regionales/Sociales"_s, Marco);
    Puntuacion->setObjectName(u"Puntuacion"_s);
    auto* pun = new QHBoxLayout(Puntuacion);
    Option1 = new QRadioButton(u"Puntos,Coef."_s, Puntuacion);
    Option1->setObjectName(u"Option1"_s);
    Option2 = new QRadioButton(u"P Velocidad1º"_s, Puntuacion);
    Option2->setObjectName(u"Option2"_s);
    pun->addWidget(Option1);
    pun->addWidget(Option2);
    marco->addWidget(Puntuacion, 2, 1);

    Check3 = new QCheckBox(u"Cambiar Campto Regional por Social en los Listados "_s, Marco);
    Check3->setObjectName(u"Check3"_s);
    marco->addWidget(Check3, 3, 0, 1, 2);
    // What the listings hide is the installation's choice whatever its region.
    Check1 = new QCheckBox(u"Ocultar Licencia"_s, Marco);
    Check1->setObjectName(u"Check1"_s);
    Check2 = new QCheckBox(u"Ocultar Anilla"_s, Marco);
    Check2->setObjectName(u"Check2"_s);
    marco->addWidget(Check1, 4, 0);
    marco->addWidget(Check2, 4, 1);

    LabelComunidad = etiqueta(this, {}, u"LabelComunidad"_s);
    LabelTipo = etiqueta(this, {}, u"LabelTipo"_s);
    izquierda->addWidget(LabelComunidad);
    izquierda->addWidget(LabelTipo);

    // The boxes that do not select their text on focus.
    for (QLineEdit* c : {Text8, Text17, Text15, Text16}) {
        ui::FormBehaviour::keepCaret(c);
    }

    // Enter follows this order; locked and hidden controls are skipped.
    QWidget* orden[] = {Text1,  Text2,         Text3,       Text4,     Text5,  Text13, Text6,
                        Text7,  Text8,         Text9,       Text10,    Text11, Text12, quitar,
                        Unir,   confModificar, ConfAceptar, confSalir, Text17, Text14, Text15,
                        Text16, uvmf,          Option1,     Option2,   Check3, Check1, Check2};
    for (size_t i = 1; i < std::size(orden); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }
}

void ConfCamptos::mostrar(const DatosCamptos& d) {
    const std::pair<QLineEdit*, const QString*> cajas[] = {
        {Text1, &d.nv},   {Text2, &d.nm},   {Text3, &d.nf},     {Text4, &d.ngf},
        {Text5, &d.np},   {Text13, &d.npa}, {Text6, &d.nr},     {Text7, &d.rv},
        {Text8, &d.rm},   {Text9, &d.rf},   {Text10, &d.rgf},   {Text11, &d.rp},
        {Text12, &d.rpa}, {Text16, &d.csp}, {Text14, &d.csega}, {Text15, &d.nvuelos},
        {Text17, &d.rpe},
    };
    for (const auto& [c, valor] : cajas) {
        c->setText(*valor);
    }
    quitar->setChecked(d.quitar);
    Unir->setChecked(d.unir);
    uvmf->setChecked(d.uvmf);
    Check3->setChecked(d.regsoc);
    Check1->setChecked(d.qlic);
    Check2->setChecked(d.qani);
    (d.puntos ? Option1 : Option2)->setChecked(true);
}

void ConfCamptos::cargar() {
    // The regularity boxes and the special count belong to region Kor; the
    // caption of the special count follows its box.
    Seguridad->setVisible(vista_.seguridad);
    Text17->setVisible(vista_.seguridad);
    LabelEspecial->setVisible(vista_.seguridad);
    DatosCamptos d;
    if (leerCamptos(state_.rsCamptos, vista_, d)) {
        mostrar(d);
    }
}

DatosCamptos ConfCamptos::leerControles() const {
    DatosCamptos d;
    d.nv = Text1->text();
    d.nm = Text2->text();
    d.nf = Text3->text();
    d.ngf = Text4->text();
    d.np = Text5->text();
    d.npa = Text13->text();
    d.nr = Text6->text();
    d.rv = Text7->text();
    d.rm = Text8->text();
    d.rf = Text9->text();
    d.rgf = Text10->text();
    d.rp = Text11->text();
    d.rpa = Text12->text();
    d.rpe = Text17->text();
    d.csega = Text14->text();
    d.nvuelos = Text15->text();
    d.csp = Text16->text();
    d.quitar = quitar->isChecked();
    d.unir = Unir->isChecked();
    d.uvmf = uvmf->isChecked();
    d.regsoc = Check3->isChecked();
    d.qlic = Check1->isChecked();
    d.qani = Check2->isChecked();
    d.puntos = Option1->isChecked();
    return d;
}

bool ConfCamptos::guardar() {
    guardarCamptos(state_.rsCamptos, vista_, leerControles());
    return true;
}

QWidget* ConfCamptos::focoEdicion() {
    return vista_.nacionalEditable ? Text1 : Text7;
}

} // namespace config
