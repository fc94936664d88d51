#include "clocks/window/LReloja1.h"

#include "clocks/tipes/LecturaTipes.h"
#include "clocks/window/PestanaReloj.h"
#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "races/entry/EnlaceReloj.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

// The Tipes tabs: the member files the Tipes program leaves, and the
// database of the TipesCom program.

QWidget* LReloja1::construirTipes() {
    PestanaReloj p({.titulo = {u"Label13"_s, &Label13},
                    .lineas = {{u"Label14"_s, &Label14}},
                    .lista = {u"ListView1"_s, &ListView1},
                    .lectura = {u"ProgressBar1"_s, &ProgressBar1},
                    .grabacion = {u"ProgressBar2"_s, &ProgressBar2},
                    .leer = {u"Command1"_s, &Command1, u"&Leer Reloj"_s},
                    .grabar = {u"Command5"_s, &Command5, u"&Grabar Palomas"_s},
                    .leidas = {u"Label25"_s, &Label25},
                    .grabadas = {u"Label26"_s, &Label26, u"Palomas Grabadas : 0"_s}});
    QWidget* f = p.marco;
    QVBoxLayout* v = p.capa;
    auto* g = new QGridLayout;
    Text10 = caja(f, u"Text10"_s, 4, 700);
    Text11 = mostrada(f, u"Text11"_s);
    Text7 = mostrada(f, u"Text7"_s, 1200);
    Text14 = mostrada(f, u"Text14"_s, 1000);
    Text15 = mostrada(f, u"Text15"_s);
    g->addWidget(ui::label(f, u"Club :"_s), 0, 0);
    g->addLayout(fila({Text10, Text11, Text7}, false), 0, 1);
    g->addWidget(ui::label(f, u"Concurso :"_s), 1, 0);
    g->addLayout(fila({Text14, Text15}, false), 1, 1);
    v->addLayout(g);

    Option5 = ui::radioButton(f, u"A"_s, u"Option5"_s);
    Option6 = ui::radioButton(f, u"C"_s, u"Option6"_s);
    QGroupBox* unidad = grupo(f, u"Unidad A/C"_s, u"Frame2"_s, {Option5, Option6});
    Text9 = caja(f, u"Text9"_s, 0, 400);
    QGroupBox* nconc = grupo(f, u"Nº Conc"_s, u"Frame3"_s, {Text9});
    Text12 = caja(f, u"Text12"_s, 2, 400);
    Text13 = caja(f, u"Text13"_s, 2, 400);
    Text21 = caja(f, u"Text21"_s, 2, 400);
    QGroupBox* codigos = grupo(f, u"Codigo Reloj Tipes"_s, u"Frame4"_s, {Text12, Text13, Text21});
    Option7 = ui::radioButton(f, u"Todas"_s, u"Option7"_s);
    Option8 = ui::radioButton(f, u"Llegadas"_s, u"Option8"_s);
    QGroupBox* cuales = grupo(f, QString(), u"Frame11"_s, {Option7, Option8});
    v->addLayout(fila({unidad, nconc, codigos, cuales}));

    Text16 = mostrada(f, u"Text16"_s, 500);
    Text17 = mostrada(f, u"Text17"_s, 400);
    Text18 = mostrada(f, u"Text18"_s, 400);
    Text19 = mostrada(f, u"Text19"_s);
    v->addLayout(bajoTitulos(
        f, {{u"REGION"_s, Text16}, {u"TA"_s, Text17}, {u"CLUB"_s, Text18}, {u"RUTA"_s, Text19}}));
    Check1 = ui::checkBox(f, u"Importar Pais de la Anilla"_s, u"Check1"_s);
    Check3 = ui::checkBox(f, u"Coger Desig"_s, u"Check3"_s);
    v->addLayout(fila({Check1, Check3}));
    p.terminar({{u"Ord"_s, 500},
                {u"Anilla"_s, 1390},
                {u"Comprob"_s, 1420, Qt::AlignHCenter},
                {u"Dia"_s, 500, Qt::AlignHCenter},
                {u"S"_s, 500, Qt::AlignHCenter},
                {u"S"_s, 500, Qt::AlignHCenter},
                {u"Sx"_s, 500, Qt::AlignHCenter},
                {u"Observaciones"_s, 1280},
                {u"Rosor"_s, 1400}});
    return f;
}

void LReloja1::PrepararLecturaTipes() {
    Frame10->hide();
    Label26->hide();
    const ProgramState::LecturaReloj& r = s.reloj;
    Label13->setText(u"LEER RELOJ TIPES CON LICENCIA : "_s + r.LicenciaReloj);
    Label14->setText(r.NombreSocioReloj);
    Text10->setText(r.ClubReloj);
    Text14->setText(r.ConcursoReloj);
    Text15->setText(r.NombreConcursoReloj);
    if (!r.ClubReloj.isEmpty()) {
        if (const ClubReloj c = club(); c.existe) {
            Text11->setText(c.cnombre);
        }
        if (r.ClubReloj == u"0002"_s) {
            Text7->setText(cajas().Text28);
        } else {
            Text7->clear();
        }
        if (Option6->isChecked()) {
            if (const auto t = leerReltipe(s.dbReloj, r.ClubReloj)) {
                Text16->setText(t->region);
                Text17->setText(t->ta);
                Text18->setText(t->club);
                Text19->setText(rutaTipesPreparada(true, t->rutat));
            }
        } else if (Option5->isChecked()) {
            Text16->clear();
            Text17->clear();
            Text18->clear();
            Text19->setText(u"A:"_s);
        }
    }
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    } else if (r.ClaseConcursoReloj != u"N"_s) {
        Text9->setEnabled(true);
        Text9->setFocus();
    } else {
        Text12->setFocus();
    }
}

void LReloja1::Option6_Click() {
    const QString clubReloj = s.reloj.ClubReloj;
    if (clubReloj.isEmpty()) {
        return;
    }
    if (const auto t = leerReltipe(s.dbReloj, clubReloj)) {
        Text16->setText(t->region);
        Text17->setText(t->ta);
        Text18->setText(t->club);
        Text19->setText(rutaTipesPreparada(true, t->rutat));
    }
}

void LReloja1::salirClub() {
    const QString clubReloj = s.reloj.ClubReloj;
    if (clubReloj.isEmpty()) {
        return;
    }
    const ClubReloj c = club();
    if (!c.existe) {
        s.services.dialogs->message(u"Club Inexistente"_s, ui::Buttons::Ok, ui::Icon::Information,
                                    u"aviso"_s);
        Text10->clear();
        Text10->setFocus();
        return;
    }
    Text11->setText(c.cnombre);
    const auto t = leerReltipe(s.dbReloj, clubReloj);
    if (!t) {
        s.services.dialogs->aviso(u"No hay condiciones Grabadas"_s);
        Text10->clear();
        Text10->setFocus();
        return;
    }
    Text16->setText(t->region);
    Text17->setText(t->ta);
    Text18->setText(t->club);
    Text19->setText(rutaTipesComprobada(Option6->isChecked(), t->rutat));
}

QWidget* LReloja1::construirTipesCom() {
    PestanaReloj p(
        {.titulo = {u"Label67"_s, &Label67, u"Lectura Relojes Tipes con el programa TipesCom"_s},
         .lineas = {{u"Label68"_s, &Label68},
                    {u"Label69"_s, &Label69},
                    {u"Label70"_s, &Label70},
                    {u"Label71"_s, &Label71, u"Reloj :"_s}},
         .lista = {u"ListView6"_s, &ListView6},
         .lectura = {u"ProgressBar11"_s, &ProgressBar11},
         .grabacion = {u"ProgressBar12"_s, &ProgressBar12},
         .leer = {u"Command12"_s, &Command12, u"Leer Reloj"_s},
         .grabar = {u"Command13"_s, &Command13, u"Grabar"_s},
         .leidas = {u"Label75"_s, &Label75, u"Palomas Leidas"_s},
         .grabadas = {u"Label76"_s, &Label76}});
    QWidget* f = p.marco;
    Text23 = caja(f, u"Text23"_s, 0, 400);
    Text26 = caja(f, u"Text26"_s, 0, 400);
    Text27 = caja(f, u"Text27"_s, 0, 400);
    Text28 = caja(f, u"Text28"_s, 0, 1000);
    p.capa->addLayout(fila({ui::label(f, u"Concurso nº 1"_s), Text23, ui::label(f, u"2"_s), Text26,
                            ui::label(f, u"3"_s), Text27, ui::label(f, u"Modelo"_s), Text28}));
    p.terminar({{u"O"_s, 500},
                {u"Anilla"_s, 1440},
                {u"Comprobacion"_s, 1000, Qt::AlignHCenter},
                {u"Dia"_s, 500, Qt::AlignRight},
                {u"S"_s, 300, Qt::AlignHCenter},
                {u"S"_s, 300, Qt::AlignHCenter},
                {u"Sx"_s, 350},
                {u"Carrera"_s, 700},
                {u"Chip"_s, 1490},
                {u"Observ"_s, 1400}});
    return f;
}

void LReloja1::PrepararPestanaTipesCom() {
    Text23->clear();
    Text26->clear();
    Text27->clear();
    Command14->setText(u"Acceso Directo a Tipescom"_s);
    Command14->show();
    PrepararLecturaTipesCom(*this);
}

} // namespace relojes
