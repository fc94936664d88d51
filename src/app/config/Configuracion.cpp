#include "app/config/Configuracion.h"
#include "platform/db/FieldReader.h"

#include "app/config/Ayuano.h"
#include "app/config/FilaUnica.h"
#include "app/config/Temporadas.h"
#include "core/ProgramState.h"
#include "core/ReglasConfiguracion.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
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

// Two options of a frame, each set from its own column: the row may hold
// both unset.
void ponerOpciones(QRadioButton* a, bool va, QRadioButton* b, bool vb) {
    a->setAutoExclusive(false);
    b->setAutoExclusive(false);
    a->setChecked(va);
    b->setChecked(vb);
    a->setAutoExclusive(true);
    b->setAutoExclusive(true);
}

bool dejaLaCaja(const QEvent* event) {
    if (event->type() != QEvent::FocusOut) {
        return false;
    }
    // Another window taking the focus (a message, the season picker) is not
    // leaving the box.
    return ui::isOwnFocusChange(event);
}

} // namespace

Configuracion::Configuracion(ProgramState& state, QWidget* parent)
    : VentanaFilaUnica(state, QString(Nombre), u"Configuración de la Aplicación "_s,
                       u"Configuración del Programa"_s, parent) {
    construir();
    Combo3->addItems(core::regiones());
    Combo2->addItems(core::tiposCampeonato());
    FrameFederacion->setVisible(true);
    Text2->setText(u"ESP"_s);
    Label19->setText(u"Programa para usarlo los  "_s +
                     core::nombreInstalacion(state_.TipoInstalacion));
    reabrirConfig();
    limitarCajas();
    abrir();

    ui::FormBehaviour::of(this)->setLookup(Text3, [this] {
        if (enEdicion()) {
            abrirTemporadas();
        }
    });
}

void Configuracion::limitarCajas() {
    const db::TextWidths ancho(state_.rsConfig);
    const std::pair<QLineEdit*, const char16_t*> cajas[] = {
        {Text1, u"confnosist"}, {Text8, u"federacion"},  {Text3, u"confano"},  {Text2, u"pais"},
        {Text4, u"confsalto"},  {Text6, u"confdes1"},    {Text7, u"confdes2"}, {Text5, u"confdesE"},
        {Text9, u"codfed"},     {Text11, u"rutacorreo"},
    };
    for (const auto& [caja, columna] : cajas) {
        ui::limitTo(caja, ancho(QString::fromUtf16(columna)));
    }
    ui::limitTo(Combo1, ancho(u"confpapel"_s));
    ui::limitTo(Combo2, ancho(u"tcampto"_s));
    ui::limitTo(Combo3, ancho(u"comunidad"_s));
}

void Configuracion::construir() {
    auto* principal = new QGridLayout(this);

    conf = crearTitulo(u"Configuración"_s);
    principal->addWidget(conf, 0, 0, 1, 3);

    // Left column: identity, season, coordinates, zone, designations.
    auto* izquierda = new QVBoxLayout;
    principal->addLayout(izquierda, 1, 0);
    auto* nombre = new QFormLayout;
    // On a narrow screen the boxes go under their labels.
    nombre->setRowWrapPolicy(QFormLayout::WrapLongRows);
    Text1 = ui::lineEdit(this, u"Text1"_s);
    auto* lNombre = new QLabel(u" *Nombre   S&istema"_s, this);
    lNombre->setBuddy(Text1);
    nombre->addRow(lNombre, Text1);
    Text8 = ui::lineEdit(this, u"Text8"_s);
    nombre->addRow(new QLabel(u"*Federacion"_s, this), Text8);
    Text1->setMinimumWidth(200);
    Text8->setMinimumWidth(200);
    izquierda->addLayout(nombre);

    auto* fAno = ui::groupBox(this, u"A&ño Actual"_s, u"FrameAno"_s);
    auto* lAno = new QHBoxLayout(fAno);
    Text3 = ui::lineEdit(fAno, u"Text3"_s, 4);
    lAno->addWidget(Text3);
    izquierda->addWidget(fAno);

    auto* fCoord = ui::groupBox(this, u"Coord.y Pais"_s, u"FrameCoord"_s);
    auto* lCoord = new QGridLayout(fCoord);
    Option2 = ui::radioButton(fCoord, u"&UTM"_s, u"Option2"_s);
    Option12 = ui::radioButton(fCoord, u"Geografica"_s, u"Option12"_s);
    Text2 = ui::lineEdit(fCoord, u"Text2"_s, 3);
    lCoord->addWidget(Option2, 0, 0);
    lCoord->addWidget(Option12, 0, 1);
    lCoord->addWidget(new QLabel(u"Pais Anilla"_s, fCoord), 1, 0);
    lCoord->addWidget(Text2, 1, 1);
    izquierda->addWidget(fCoord);

    auto* fHuso = ui::groupBox(this, u"&Huso y L ClasifG/Club "_s, u"FrameHuso"_s);
    auto* lHuso = new QFormLayout(fHuso);
    Text4 = ui::lineEdit(fHuso, u"Text4"_s, 2);
    Combo1 = ui::comboBox(fHuso, u"Combo1"_s, true);
    // The layouts the club classification prints; another name prints nothing.
    Combo1->addItems({u"General"_s, u"TipesC"_s, u"DeroruC"_s});
    lHuso->addRow(new QLabel(u"Huso"_s, fHuso), Text4);
    lHuso->addRow(new QLabel(u"Listado"_s, fHuso), Combo1);
    izquierda->addWidget(fHuso);

    auto* fDesig = ui::groupBox(this, u"Desígnacion"_s, u"FrameDesig"_s);
    auto* lDesig = new QFormLayout(fDesig);
    Text6 = ui::lineEdit(fDesig, u"Text6"_s, 1);
    Text7 = ui::lineEdit(fDesig, u"Text7"_s, 1);
    Text5 = ui::lineEdit(fDesig, u"Text5"_s, 1);
    auto* l6 = new QLabel(u"Desg &1"_s, fDesig);
    l6->setBuddy(Text6);
    auto* l7 = new QLabel(u"Desg &2"_s, fDesig);
    l7->setBuddy(Text7);
    auto* l5 = new QLabel(u"C &Esp."_s, fDesig);
    l5->setBuddy(Text5);
    lDesig->addRow(l6, Text6);
    lDesig->addRow(l7, Text7);
    lDesig->addRow(l5, Text5);
    izquierda->addWidget(fDesig);

    auto* fClasif = ui::groupBox(this, u"Clasif. Gral"_s, u"FrameClasif"_s);
    auto* lClasif = new QVBoxLayout(fClasif);
    logo = ui::checkBox(fClasif, u"Poner Logo Fede"_s, u"logo"_s);
    Check2 = ui::checkBox(fClasif, u"Poner Tipo"_s, u"Check2"_s);
    Check1 = ui::checkBox(fClasif, u"Poner Comprob."_s, u"Check1"_s);
    lClasif->addWidget(logo);
    lClasif->addWidget(Check2);
    lClasif->addWidget(Check1);
    izquierda->addWidget(fClasif);
    izquierda->addStretch();

    // Middle column: championships, federation, orders, names, switches.
    auto* centro = new QVBoxLayout;
    principal->addLayout(centro, 1, 1);
    auto* fCamp = ui::groupBox(this, u"Campeonatos"_s, u"FrameCampeonatos"_s);
    auto* lCamp = new QFormLayout(fCamp);
    Combo3 = ui::comboBox(fCamp, u"Combo3"_s, true);
    Combo2 = ui::comboBox(fCamp, u"Combo2"_s, true);
    lCamp->addRow(new QLabel(u"*Comunidad"_s, fCamp), Combo3);
    lCamp->addRow(new QLabel(u"*Tipo Campeonato"_s, fCamp), Combo2);
    centro->addWidget(fCamp);

    FrameFederacion = ui::groupBox(this, u" Federacion"_s, u"FrameFederacion"_s);
    auto* lFed = new QHBoxLayout(FrameFederacion);
    Text9 = ui::lineEdit(FrameFederacion, u"Text9"_s, 3);
    lFed->addWidget(Text9);
    centro->addWidget(FrameFederacion);

    auto* idioma = new QFormLayout;
    Combo4 = new QComboBox(this);
    Combo4->setObjectName(u"Combo4"_s);
    Combo4->addItem(u" Español"_s);
    idioma->addRow(new QLabel(u"Idioma Aplicacion"_s, this), Combo4);
    centro->addLayout(idioma);
    Label19 = new QLabel(u"Tipo de Programa"_s, this);
    Label19->setObjectName(u"Label19"_s);
    centro->addWidget(Label19);

    auto* fOrden = ui::groupBox(this, u"Criterio de Ordenación"_s, u"FrameOrden"_s);
    auto* lOrden = new QHBoxLayout(fOrden);
    auto par = [&](const QString& titulo, const QString& nombreMarco, QRadioButton*& a,
                   const QString& ta, const QString& na, QRadioButton*& b, const QString& tb,
                   const QString& nb) {
        auto* f = ui::groupBox(fOrden, titulo, nombreMarco);
        auto* l = new QVBoxLayout(f);
        a = ui::radioButton(f, ta, na);
        b = ui::radioButton(f, tb, nb);
        l->addWidget(a);
        l->addWidget(b);
        lOrden->addWidget(f);
    };
    par(u"Club"_s, u"FrameOrdenClub"_s, Option3, u"Codigo"_s, u"Option3"_s, Option4, u"Nombre"_s,
        u"Option4"_s);
    par(u"Socio"_s, u"FrameOrdenSocio"_s, Option5, u"Lic.Conc"_s, u"Option5"_s, Option6,
        u"Nombre"_s, u"Option6"_s);
    par(u"Concurso"_s, u"FrameOrdenConcurso"_s, Option7, u"Codigo"_s, u"Option7"_s, Option8,
        u"Fecha Sta."_s, u"Option8"_s);
    centro->addWidget(fOrden);

    Check3 = ui::checkBox(this, u"Cambiar el Punto por Coma"_s, u"Check3"_s);
    Check4 = ui::checkBox(this, u"Pedir Copia de Seg "_s, u"Check4"_s);
    Check5 = ui::checkBox(this, u"P. Degig Sociales en Tipes"_s, u"Check5"_s);
    Check6 = ui::checkBox(this, u"Sel. Deg.Sociales  al leer Reloj"_s, u"Check6"_s);
    Check7 = ui::checkBox(this, u"Hacer Camp Regionales con los Cancursos Sociales"_s, u"Check7"_s);
    Check8 = ui::checkBox(this, u"Exportar Clasifg a Excel"_s, u"Check8"_s);
    Check10 = ui::checkBox(this, u"Usar Zona del Socio"_s, u"Check10"_s);
    for (QCheckBox* c : {Check3, Check4, Check5, Check6, Check7, Check8, Check10}) {
        centro->addWidget(c);
    }
    centro->addStretch();

    // Right column: the Tipes program, the mail folder, the buttons.
    auto* derecha = new QVBoxLayout;
    principal->addLayout(derecha, 1, 2);
    Opciones = new QLabel(u"&Opciones"_s, this);
    Opciones->setObjectName(u"Opciones"_s);
    derecha->addWidget(Opciones);
    derecha->addWidget(columnaBotones());
    // Its mnemonic leads to the buttons, so "&" shows as an underline.
    Opciones->setBuddy(confModificar);

    FrameTipes = ui::groupBox(this, u"Elejir Programa  Relojes Tipes"_s, u"FrameTipes"_s);
    auto* lTipes = new QVBoxLayout(FrameTipes);
    Option10 = ui::radioButton(FrameTipes, u"TipesDos"_s, u"Option10"_s);
    Option11 = ui::radioButton(FrameTipes, u"TipesCom"_s, u"Option11"_s);
    lTipes->addWidget(Option10);
    lTipes->addWidget(Option11);
    FrameStamm = ui::groupBox(FrameTipes, u"Ruta Stamm"_s, u"FrameStamm"_s);
    auto* lStamm = new QGridLayout(FrameStamm);
    Text10 = ui::lineEdit(FrameStamm, u"Text10"_s);
    Command1 = new QPushButton(u"Buscar"_s, FrameStamm);
    Command1->setObjectName(u"Command1"_s);
    Command2 = new QPushButton(u"Aceptar"_s, FrameStamm);
    Command2->setObjectName(u"Command2"_s);
    Command3 = new QPushButton(u"Cancelar"_s, FrameStamm);
    Command3->setObjectName(u"Command3"_s);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setAutoDefault(false);
    }
    lStamm->addWidget(Text10, 0, 0, 1, 3);
    lStamm->addWidget(Command1, 1, 0);
    lStamm->addWidget(Command2, 1, 1);
    lStamm->addWidget(Command3, 1, 2);
    lTipes->addWidget(FrameStamm);
    derecha->addWidget(FrameTipes);
    // Choosing TipesCom shows the path frame in room kept for it.
    ui::keepRoom(FrameStamm);

    // The name order and the venue's print under the Tipes frame, where the
    // right column has room: the window keeps inside a screen of 768 lines.
    auto* fNombre = ui::groupBox(this, u"Nombre, Apellidos"_s, u"FrameNombre"_s);
    auto* lNom = new QVBoxLayout(fNombre);
    Option1 = ui::radioButton(fNombre, u"Apellidos,Nombre"_s, u"Option1"_s);
    Option9 = ui::radioButton(fNombre, u"Nombre,Apellidos "_s, u"Option9"_s);
    lNom->addWidget(Option1);
    lNom->addWidget(Option9);
    derecha->addWidget(fNombre);
    auto* fColombo = ui::groupBox(this, u"Imp LicConc de Colombodromo"_s, u"FrameColombodromo"_s);
    auto* lColombo = new QVBoxLayout(fColombo);
    Check9 = ui::checkBox(fColombo, u"Imp LicReg con Letra"_s, u"Check9"_s);
    lColombo->addWidget(Check9);
    derecha->addWidget(fColombo);

    // The caption is long: it wraps inside the frame instead of widening the window.
    FrameCorreo = ui::groupBox(this, {}, u"FrameCorreo"_s);
    auto* lCorreo = new QVBoxLayout(FrameCorreo);
    auto* tituloCorreo = ui::label(
        FrameCorreo, u"Ruta para la Carpeta donde se descarga el Correro Electronico masivamente"_s,
        u"LabelCorreo"_s);
    tituloCorreo->setWordWrap(true);
    Text11 = ui::lineEdit(FrameCorreo, u"Text11"_s);
    lCorreo->addWidget(tituloCorreo);
    lCorreo->addWidget(Text11);
    derecha->addWidget(FrameCorreo);
    derecha->addStretch();

    Label10 = new QLabel(u"Nota : Los Campos con * son Obligatorio Rellenar"_s, this);
    Label10->setObjectName(u"Label10"_s);
    principal->addWidget(Label10, 2, 0, 1, 3);

    for (QLineEdit* c : {Text1, Text2, Text3, Text6, Text7, Text8, Text9}) {
        c->installEventFilter(this);
    }
    // The boxes that do not select their text on focus.
    for (QLineEdit* c : {Text4, Text5, Text8, Text10, Text11}) {
        ui::FormBehaviour::keepCaret(c);
    }
    ui::onClicked(Option10, state_.services.dialogs, [this] { elegirTipesDos(); });
    ui::onClicked(Option11, state_.services.dialogs, [this] { elegirTipesCom(); });
    connect(Text10, &QLineEdit::textChanged, this,
            [this](const QString& t) { Command2->setEnabled(!t.isEmpty()); });
    ui::onClicked(Command1, state_.services.dialogs, [this] { ArchivoAbrir(); });
    ui::onClicked(Command2, state_.services.dialogs, [this] { guardarRuta(); });
    ui::onClicked(Command3, state_.services.dialogs, [this] { cancelarRuta(); });
}

void Configuracion::cargar() {
    const DatosConfiguracion d = leerConfiguracion(state_.rsConfig);
    Text1->setText(d.confnosist);
    Text3->setText(d.confano);
    Text4->setText(d.confsalto);
    ponerOpciones(Option2, d.confutm, Option12, !d.confutm);
    Text6->setText(d.confdes1);
    Text7->setText(d.confdes2);
    Text5->setText(d.confdesE);
    Text8->setText(d.federacion);
    Combo1->setEditText(d.confpapel);
    Combo2->setEditText(d.tcampto);
    Combo3->setEditText(d.comunidad);
    ponerOpciones(Option3, d.confcoclu, Option4, d.confnoclu);
    ponerOpciones(Option5, d.confcosoc, Option6, d.confnosoc);
    ponerOpciones(Option7, d.confcocon, Option8, d.confnocon);
    Text9->setText(d.codfed);
    ponerOpciones(Option1, d.apellidosPrimero, Option9, !d.apellidosPrimero);
    if (d.tipesDos) {
        Option10->setChecked(true);
        elegirTipesDos();
        FrameStamm->setEnabled(false);
        Text10->clear();
        Command2->setEnabled(false);
    } else {
        Option11->setChecked(true);
        elegirTipesCom();
        FrameStamm->setEnabled(true);
    }
    FrameCorreo->setVisible(esInstalacionFederacion(state_) && d.comunidad == u"Kordia");
    Text2->setText(d.pais);
    // Every switch shows the stored value, so "&Modificar" discards whatever
    // was ticked since the last store.
    logo->setChecked(d.confclubfed);
    Check2->setChecked(d.conftipo);
    Check1->setChecked(d.conflistad);
    Check3->setChecked(d.confcoma);
    Check4->setChecked(d.conflanbert);
    Check5->setChecked(d.adesig);
    Check6->setChecked(d.pdesigs);
    Check7->setChecked(d.crcs);
    Check8->setChecked(d.eexcel);
    Check9->setChecked(d.letral);
    Check10->setChecked(d.zczs);
    Text11->setText(d.rutacorreo);
}

bool Configuracion::guardar() {
    DatosConfiguracion d;
    d.confnosist = Text1->text();
    d.confano = Text3->text();
    d.pais = Text2->text();
    d.confpapel = Combo1->currentText();
    d.comunidad = Combo3->currentText();
    d.rutacorreo = Text11->text();
    d.codfed = Text9->text();
    d.tcampto = Combo2->currentText();
    d.confutm = Option2->isChecked();
    d.conflanbert = Check4->isChecked();
    d.confsalto = Text4->text();
    d.confdes1 = Text6->text();
    d.confdes2 = Text7->text();
    d.federacion = Text8->text();
    d.confclubfed = logo->isChecked();
    d.conftipo = Check2->isChecked();
    d.conflistad = Check1->isChecked();
    d.confcoma = Check3->isChecked();
    d.crcs = Check7->isChecked();
    d.eexcel = Check8->isChecked();
    d.adesig = Check5->isChecked();
    d.confcoclu = Option3->isChecked();
    d.confnoclu = Option4->isChecked();
    d.confcosoc = Option5->isChecked();
    d.confnosoc = Option6->isChecked();
    d.confcocon = Option7->isChecked();
    d.confnocon = Option8->isChecked();
    d.pdesigs = Check6->isChecked();
    d.letral = Check9->isChecked();
    d.zczs = Check10->isChecked();
    d.apellidosPrimero = Option1->isChecked();
    d.tipesDos = Option10->isChecked();
    d.rutat = Text10->text();
    guardarConfiguracion(state_.rsConfig, d);
    // The type the region imposes is the one shown.
    Combo2->setEditText(d.tcampto);
    return true;
}

QWidget* Configuracion::focoEdicion() {
    return Text1;
}

bool Configuracion::filtrar(QObject* watched, QEvent* event) {
    auto* caja = qobject_cast<QLineEdit*>(watched);
    if (caja && caja == Text3 && event->type() == QEvent::FocusIn) {
        if (ui::isOwnFocusChange(event)) {
            anoEntrada_ = Text3->text();
        }
    } else if (caja && dejaLaCaja(event) && isVisible()) {
        alSalir(caja);
    }
    return VentanaFilaUnica::filtrar(watched, event);
}

void Configuracion::alSalir(QWidget* caja) {
    if (caja == Text3) {
        comprobarAno();
    } else if (caja == Text9) {
        buscarFederacion();
    } else if (caja == Text2) {
        if (Text2->text().isEmpty()) {
            Text2->setText(u"ESP"_s);
        }
        Text2->setText(Text2->text().toUpper());
    } else if (auto* c = qobject_cast<QLineEdit*>(caja)) {
        // Owner's name, designation letters, federation name.
        c->setText(c->text().toUpper());
    }
}

void Configuracion::comprobarAno() {
    if (comprobando_) {
        return;
    }
    const QString mensaje = mensajeAnoTrabajo(state_, Text3->text());
    if (mensaje.isEmpty()) {
        return;
    }
    comprobando_ = true;
    aviso(mensaje);
    Text3->setText(anoEntrada_);
    Text3->setFocus(Qt::OtherFocusReason);
    comprobando_ = false;
}

void Configuracion::buscarFederacion() {
    const QString codigo = Text9->text().trimmed();
    try {
        state_.rsFederaciones = state_.dbFederaciones.openRecordset(
            u"select * from federaciones order by val(ccodigo)"_s);
        db::Recordset& rs = state_.rsFederaciones;
        for (rs.moveFirstIfAny(); !rs.eof(); rs.moveNext()) {
            if (db::textOrEmpty(rs, u"ccodigo"_s).compare(codigo, Qt::CaseInsensitive) == 0) {
                Text8->setText(db::textOrEmpty(rs, u"cnombre"_s));
                return;
            }
        }
    } catch (const db::Error&) {
        // Without the federations the name is typed by hand.
    }
}

void Configuracion::elegirTipesDos() {
    FrameStamm->setVisible(false);
    Text10->setText(u" "_s);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setEnabled(false);
    }
}

void Configuracion::elegirTipesCom() {
    FrameStamm->setVisible(true);
    FrameStamm->setEnabled(true);
    Text10->setText(db::textOrEmpty(state_.rsConfig, u"rutat"_s));
    Command1->setEnabled(true);
    Command3->setEnabled(true);
    Command2->setEnabled(false);
}

void Configuracion::ArchivoAbrir() {
    Text10->clear();
    const QString ruta =
        state_.services.dialogs->openFile(u"Abrir"_s, u"Todos los archivos (*.*)|*.*"_s);
    if (ruta.isEmpty()) {
        return;
    }
    state_.RutaFichero = ruta;
    state_.NombreFichero = QFileInfo(ruta).fileName();
    if (state_.NombreFichero != u"Stamm.mdb" && state_.NombreFichero != u"stamm.mdb") {
        aviso(u"La BD no es correcta"_s);
        return;
    }
    Text10->setText(ruta);
}

void Configuracion::guardarRuta() {
    try {
        guardarRutaStamm(state_.rsConfig, Text10->text());
    } catch (const db::Error& e) {
        aviso(u"No se ha podido guardar la Ruta: "_s + e.description());
    }
}

// Gives back the stored path.
void Configuracion::cancelarRuta() {
    Text10->setText(db::textOrEmpty(state_.rsConfig, u"rutat"_s));
    Command2->setEnabled(false);
}

void Configuracion::abrirTemporadas() {
    state_.services.windows->showModal(new Ayuano(state_, this));
}

} // namespace config
