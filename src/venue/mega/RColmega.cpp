#include "venue/mega/RColmega.h"

#include "app/config/FilaPuertos.h"
#include "championships/comun/Contexto.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Clock.h"
#include "venue/avisos/EnvioCorreo.h"
#include "venue/common/GrabarColombodromo.h"
#include "venue/common/LecturaContinua.h"
#include "venue/mega/ArchivoMega.h"
#include "venue/mega/Mega.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

const QList<ui::ListColumn> kColumnasEnceste{{u"Orden"_s, 500.0316},
                                             {u"Pais"_s, 500.0316},
                                             {u"Anilla"_s, 1049.9528},
                                             {u" "_s, 100.9528, Qt::AlignHCenter},
                                             {u"Socio"_s, 7140.772}};

// The arrivals file as "Grabar Archivo" lists it, with the owner's licence.
const QList<ui::ListColumn> kColumnasArchivo{{u"Orden"_s, 500.0316},
                                             {u"Pais"_s, 500.0316},
                                             {u"Anilla"_s, 1049.9528},
                                             {u"Hora"_s, 1000.0631, Qt::AlignHCenter},
                                             {u"Dia"_s, 500.0316, Qt::AlignHCenter},
                                             {u"Velocidad"_s, 1160.9528, Qt::AlignRight},
                                             {u"LC"_s, 500.9528, Qt::AlignHCenter},
                                             {u"Socio"_s, 4100.772}};

const QString kTitulo = u"Lectura Reloj Mega Colombodromo                 Software "_s;

} // namespace

RColmega::RColmega(ProgramState& state, QWidget* parent)
    : RColmega(state, config::sondaPuertos(state.settings()), parent) {}

RColmega::RColmega(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda, QWidget* parent)
    : VentanaColombodromo(state, Ventana::Mega, std::move(sonda), parent) {
    setObjectName(QString(Nombre));
    setWindowTitle(kTitulo);

    Label13 = ui::label(Frame1, u"Ruta"_s, u"Label13"_s);
    Label13->setMinimumWidth(ui::twipsToPixels(2500));
    filaReloj()->addWidget(Label13, 1);
    filaReloj()->addWidget(ui::label(Frame1, u"Concurso Nº "_s));
    filaReloj()->addWidget(Text23);
    ponerPuerto();

    Command16 = ui::button(Frame10, u"Grabar Archivo"_s, u"Command16"_s);
    Command17 = ui::button(Frame10, u"Subir Enceste"_s, u"Command17"_s);
    Command18 = ui::button(Frame10, u"Borrar Concurso"_s, u"Command18"_s);
    Command19 = ui::button(Frame10, u"As Paloma "_s, u"Command19"_s);
    for (QPushButton* b : {Command16, Command17, Command18, Command19}) {
        botonesOnline()->addWidget(b);
        b->setEnabled(false);
    }
    // The window reads no clock: its reading and its store of a reading
    // are never shown.
    for (QPushButton* b : {Command1, Command2}) {
        b->hide();
    }
    setTabOrder(Text1, Text3);
    setTabOrder(Text3, Text23);
    setTabOrder(Text23, Combo2);

    // While basketing is chosen the ticks run no pass.
    continua_->ocupadaSi([this] { return !Option2->isChecked(); });
    auto* dl = s.services.dialogs;
    connect(continua_, &LecturaContinua::pase, this,
            [this, dl] { ui::guard(dl, [this] { pase(); }); });
    ui::onClicked(Option1, dl, [this] { opcion(); });
    ui::onClicked(Option2, dl, [this] { opcion(); });
    ui::onClicked(Command16, dl, [this] { GrabarArchivo(); });
    ui::onClicked(Command4, dl, [this] { LeerContinuo(); });
    ui::onClicked(Command17, dl, [this] { SubirEnceste(); });
    ui::onClicked(Command18, dl, [this] { BorrarConcurso(); });
    ui::onClicked(Command19, dl, [this] { AsPaloma(); });
    iniciar();
}

RColmega::~RColmega() = default;

void RColmega::alCargar() {
    ListView1->setColumns(kColumnasEnceste);
    setWindowTitle(kTitulo + versionReloj(hayBase() ? &s.dbColombodromo : nullptr));
    Command4->setEnabled(false);
    Command17->setEnabled(false);
}

bool RColmega::eventFilter(QObject* o, QEvent* e) {
    if (o == Text23 && e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
        ui::guardEvent(s.services.dialogs, e, [this] {
            salirNumero();
            return false;
        });
    }
    return VentanaColombodromo::eventFilter(o, e);
}

void RColmega::salirNumero() {
    const BotonesNumero b =
        botonesNumero(versionReloj(hayBase() ? &s.dbColombodromo : nullptr), Text23->text());
    Command4->setEnabled(b.leerContinuo);
    Command16->setEnabled(b.grabarArchivo);
    if (b.subirEnceste) {
        Command17->setEnabled(*b.subirEnceste);
    }
    Command1->setEnabled(false);
    if (Text23->text().size() == 1) {
        Text23->setText(u"0"_s + Text23->text());
    }
}

void RColmega::opcion() {
    if (Option1->isChecked()) {
        ListView1->clearRows();
        ListView1->setColumns(kColumnasEnceste);
        Command4->setEnabled(false);
    } else {
        ListView1->clearRows();
        ListView1->setColumns(columnasEnVivo());
        Command17->setEnabled(false);
    }
}

void RColmega::alElegirOpcion() {
    opcion();
}

void RColmega::alElegirConcurso(const MarcoConcurso& m) {
    if (m.Label13) {
        Label13->setText(*m.Label13);
    }
    if (m.borrarConcurso) {
        Command18->setEnabled(*m.borrarConcurso);
    }
}

void RColmega::GrabarArchivo() {
    ListView1->clearRows();
    Command8->setEnabled(false);
    ajustes_ = ajustesWeb();
    ListView1->setColumns(kColumnasArchivo);
    Label17->setText(u"Palomas Leidas"_s);
    Label33->setText(u"Leyendo el Archivo"_s);
    repaint();

    MarcoMega m;
    m.codigo = Text3->text().trimmed();
    m.Txt_fecha = Txt_fecha->text();
    m.Txt_Distancia = Txt_Distancia->text();
    m.horas = {Txt_hora->text(), Text11->text(), Text12->text(), Text13->text()};
    m.hoy = s.services.clock->today();
    const LecturaMega r = LeerArchivoLlegadasMega(s.dbPal, hayBase() ? &s.dbColombodromo : nullptr,
                                                  s.files(), ajustes_.aleer, m);
    if (r.fin != LecturaMega::Fin::Leida) {
        s.services.dialogs->message(r.mensaje, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
        return;
    }
    ProgressBar1->setRange(0, r.lineas + 1);
    ProgressBar1->setValue(r.leidas);
    ProgressBar1->show();
    QList<ui::ListView::NewRow> filas;
    for (const FilaMega& f : r.filas) {
        filas.append(
            {f.orden,
             {f.orden, f.pais, f.anilla, f.hora, f.dia, f.velocidad, f.licencia, f.socio}});
    }
    ListView1->addRows(filas);
    Label17->setText(u"Palomas Leidas = "_s + QString::number(r.leidas));
    if (const QString aviso = r.aviso(); !aviso.isEmpty()) {
        s.services.dialogs->aviso(aviso);
    }
    // Nothing listed, nothing to store.
    if (ListView1->rowCount() == 0) {
        return;
    }
    ListView1->setFocus();
    GrabarLlegadasReloj();
}

void RColmega::LeerContinuo() {
    if (!Option2->isChecked()) {
        return;
    }
    const AjustesWeb ajustes = ajustesWeb();
    if (const QString rechazo = continua_->empezar(ajustes); !rechazo.isEmpty()) {
        s.services.dialogs->message(rechazo, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
        return;
    }
    ajustes_ = ajustes;
    mostrarLecturaContinua();
    Label33->setText(u"Tiempo de Espera "_s + ajustes_.tlectura + u" Segundos"_s);
}

void RColmega::pase() {
    if (!Option2->isChecked()) {
        continua_->finPase();
        return;
    }
    Label33->setText(u"Leyendo el Archivo ,Espere Por Favor"_s);
    PaseEnVivo p;
    p.ventana = Ventana::Mega;
    const QString ruta = rutaArchivoMega(s.files(), continua_->ajustes().aleer);
    p.archivo = ruta.isEmpty() ? continua_->ajustes().aleer : ruta;
    pasar(p);
}

void RColmega::SubirEnceste() {
    if (!Option1->isChecked()) {
        return;
    }
    ListView1->clearRows();
    Command4->setEnabled(false);
    Command8->setEnabled(false);
    ajustes_ = ajustesWeb();
    ListView1->setColumns(kColumnasEnceste);
    repaint();
    Label33->setText(u"Espere , por Favor "_s);
    Frame11->show();
    Frame11->raise();
    PaseEnVivo p;
    p.ventana = Ventana::Mega;
    p.archivo = ajustes_.aleer;
    p.marco = marcoLectura();
    p.ajustes = ajustes_;
    Label17->setText(u"Palomas Leidas"_s);
    p.aviso = [this](const QString& t) {
        Label33->setText(t);
        repaint();
    };
    p.avance = [this](int valor, int maximo) {
        ProgressBar1->setRange(0, maximo);
        ProgressBar1->setValue(valor);
        ProgressBar1->show();
    };
    for (int i = 0; i < ListView1->columnCount(); ++i) {
        p.columnas << ListView1->headerItem()->text(i);
    }
    p.AgregarLineaEstado = [this](const QString& t) { AgregarLineaEstado(t); };
    const ResultadoCiclo r = continua_->subirEnceste(p);
    QList<ui::ListView::NewRow> filas;
    for (const FilaEnVivo& f : r.filas) {
        filas.append({f.orden, QStringList{f.orden} + f.columnas});
    }
    ListView1->addRows(filas);
    if (r.subida) {
        Frame11->show();
        Frame11->raise();
    }
    if (!r.leidas.isEmpty()) {
        ProgressBar1->hide();
        Label17->setText(r.leidas);
        Label17->show();
    }
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
        Command2->setEnabled(false);
        Command1->setEnabled(false);
    }
}

void RColmega::BorrarConcurso() {
    ui::Dialogs* d = s.services.dialogs;
    const QString codigo = Text3->text().trimmed();
    if (codigo.isEmpty()) {
        d->aviso(kSinConcurso);
        return;
    }
    if (!hayBase() || filasConcurso(s.dbColombodromo, codigo) == 0) {
        return;
    }
    if (d->destructive(u"¿Desea Borrar las Llegadas del Concurso?"_s, ui::Icon::Question,
                       u"Atención"_s) != ui::Answer::Yes) {
        return;
    }
    borrarConcurso(s.dbColombodromo, codigo);
    d->aviso(u" Concurso Borrado "_s);
}

// With the regional championship database in the data folder, the
// ace-pigeon ranking over it, titled with the venue's heading; without it,
// nothing.
void RColmega::AsPaloma() {
    if (!s.services.windows || !campeonatos::abrirCampre(s)) {
        return;
    }
    s.BotonPulsado = u"Command19"_s;
    s.FormOrigen = QString(Nombre);
    s.TituloColombodromo =
        hayBase() ? leerWeb(s.dbColombodromo, s.settings(), Ventana::Mega).encabezado : QString();
    if (QWidget* w = s.services.windows->create(core::ventanas::Craspalv, this)) {
        s.services.windows->showModal(w);
    }
    s.campeonato.dbCampre.close();
}

} // namespace colombodromo
