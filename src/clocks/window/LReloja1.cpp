#include "clocks/window/LReloja1.h"

#include "app/config/FilaPuertos.h"
#include "clocks/benzing/LecturaBenzing.h"
#include "clocks/bricon/LecturaBricon.h"
#include "clocks/deroru/LecturaDeroru.h"
#include "clocks/mega/LecturaMega.h"
#include "clocks/tipes/LecturaTipes.h"
#include "clocks/topigeon/LecturaTopigeon.h"
#include "clocks/window/PestanaReloj.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"
#include "platform/serial/PortProbe.h"
#include "platform/sys/ProcessLauncher.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Numbers.h"
#include "platform/vendor/ProgramaProveedor.h"
#include "races/entry/EnlaceReloj.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

constexpr int kPestanas = 8;

} // namespace

LReloja1::LReloja1(ProgramState& state, QWidget* parent)
    : LReloja1(state, dynamic_cast<entrada::EnlaceReloj*>(parent),
               config::sondaPuertos(state.settings()), std::make_unique<vendor::BenzingSinReloj>(),
               parent) {}

LReloja1::LReloja1(ProgramState& state, entrada::EnlaceReloj* datos,
                   std::unique_ptr<serial::PortProbe> sonda,
                   std::unique_ptr<vendor::BenzingLibrary> benzing, QWidget* parent)
    : VentanaRelojes(state, std::move(sonda), parent), datos_(datos), benzing_(std::move(benzing)) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Lectura de los Relojes Automaticos"_s);
    construir();
    conectar();
    ui::FormBehaviour::install(this);
    // Boxes that only record their name, or empty themselves, on entry.
    for (QLineEdit* c : {Text5, Text6, Text10, Text22, Text31}) {
        ui::FormBehaviour::keepCaret(c);
    }
    cargar();
}

LReloja1::~LReloja1() = default;

// ---- Construction

void LReloja1::construir() {
    Frame1 = {
        introduccion({u"- PARA LOS RELOJES TIPES PRIMERO HAY QUE LEER EL RELOJ CON SU PROGRAMA"_s}),
        construirTipes(),
        construirBenzing(),
        construirDeroru(),
        construirMega(),
        construirBricon(),
        construirTipesCom(),
        construirTopigeon()};
    ponerPestanas({u"Inicio"_s, u"&Tipes"_s, u"&Benzing"_s, u"&Deroru"_s, u"&Mega "_s, u"Bricon"_s,
                   u"Tipes&Con"_s, u"T&opigeon"_s},
                  Frame1);
    const auto unidad = [this] {
        Frame10 = ui::groupBox(this, u"Unidad de Origen"_s, u"Frame10"_s);
        Combo3 = ui::comboBox(Frame10, u"Combo3"_s, true);
        Combo3->addItems(
            {u"A:"_s, u"C:"_s, u"E:"_s, u"F:"_s, u"G:"_s, u"H:"_s, u"I:"_s, u"J:"_s, u"K:"_s});
        Combo3->setEditText(u"C:"_s);
        (new QHBoxLayout(Frame10))->addWidget(Combo3);
        return Frame10;
    };
    const auto programa = [this] { return Command14 = boton(this, QString(), u"Command14"_s); };
    Label77 = ponerPie(u"Label77"_s, unidad, programa, QString());
    // The list's text shows the stored port even when it is not present;
    // only a port of the list can be chosen.
    if (QLineEdit* e = Combo2->lineEdit()) {
        e->setReadOnly(true);
    }
}

void LReloja1::conectar() {
    ui::Dialogs* dl = s.services.dialogs;
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0) {
            ui::guard(s.services.dialogs, [&] { TabStrip1_Click(i); });
        }
    });
    // A tab chosen by the keyboard (its access key, the arrows) is chosen too.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0 && i + 1 != static_cast<int>(pestana_)) {
            ui::guard(s.services.dialogs, [&] { TabStrip1_Click(i); });
        }
    });
    ui::onClicked(Command3, dl, [this] { Command3_Click(); });
    ui::onClicked(Command14, dl, [this] { Command14_Click(); });
    // Tipes.
    ui::onClicked(Command1, dl, [this] {
        Label26->hide();
        LeerArchivoTipes(*this);
    });
    ui::onClicked(Command5, dl, [this] { GrabarLlegadasTipes(*this); });
    ui::onClicked(Option5, dl, [this] { Text19->setText(u"A:"_s); });
    ui::onClicked(Option6, dl, [this] { Option6_Click(); });
    // Benzing.
    ui::onClicked(Command2, dl, [this] { Command2_Click(); });
    ui::onClicked(Command4, dl, [this] { GrabarLlegadasBenzing(*this); });
    ui::onClicked(Option9, dl, [this] { Option9_Click(); });
    ui::onClicked(Option10, dl, [this] { Option10_Click(); });
    ui::onClicked(Option15, dl, [this] { Option15_Click(); });
    // Deroru.
    connect(Combo_Porto, &QComboBox::activated, this,
            [this](int i) { CommPort = Combo_Porto->itemText(i).toInt(); });
    ui::onClicked(Command8, dl, [this] {
        if (Option11->isChecked()) {
            AbrirPuertoDeroru(*this);
        } else if (!Text5->text().isEmpty()) {
            LeerArchivoDeroru(*this);
        }
    });
    ui::onClicked(Command9, dl, [this] { GrabarLlegadasDeroru(*this); });
    ui::onClicked(Option11, dl, [this] { Option11_Click(); });
    ui::onClicked(Option12, dl, [this] { Option12_Click(); });
    // Mega.
    ui::onClicked(Command6, dl, [this] { LeerRelojMega(*this); });
    ui::onClicked(Command7, dl, [this] { GrabarLlegadasMega(*this); });
    ui::onClicked(Option1, dl, [this] { Option1_Click(); });
    // Bricon.
    ui::onClicked(Command10, dl, [this] { Command10_Click(); });
    ui::onClicked(Command11, dl, [this] { GrabarLlegadasBricon(*this); });
    ui::onClicked(Option18, dl, [this] { Command10->setText(u"Leer Archivo Excel"_s); });
    ui::onClicked(Option19, dl, [this] { Option19_Click(); });
    ui::onClicked(Option20, dl, [this] { Option20_Click(); });
    // TipesCom.
    ui::onClicked(Command12, dl, [this] { LeerBaseTipesCom(*this); });
    ui::onClicked(Command13, dl, [this] { GrabarLlegadasTipesCom(*this); });
    // Topigeon.
    ui::onClicked(Command15, dl, [this] { Command15_Click(); });
    ui::onClicked(Command16, dl, [this] { GrabarLlegadasTopigeon(*this); });
    ui::onClicked(Option21, dl, [this] { Option21_Click(); });
    ui::onClicked(Option22, dl, [this] { Option22_Click(); });
    ui::onClicked(Option25, dl, [this] { peticionTopigeon(); });
    ui::onClicked(Option26, dl, [this] { peticionTopigeon(); });

    for (QWidget* w : std::initializer_list<QWidget*>{
             Text1, Text2, Text20, Text3, Text4, Text5, Text6, Text22, Text23, Text26, Text27,
             Text9, Text10, Text12, Text13, Text21, Text31, Command2, Command8}) {
        w->installEventFilter(this);
    }
}

// ---- Load

void LReloja1::cargar() {
    const QList<QPushButton*> apagados{Command1,  Command5,  Command4,  Command8,
                                       Command9,  Command6,  Command7,  Command10,
                                       Command11, Command12, Command13, Command16};
    for (QPushButton* b : apagados) {
        b->setEnabled(false);
    }
    Command14->hide();
    Image1->hide();
    Frame10->hide();
    Frame16->hide();
    Option6->setChecked(true);
    Option9->setChecked(true);
    Option13->setChecked(true);
    Option11->setChecked(true);
    Option2->setChecked(true);
    Option19->setChecked(true);
    Option21->setChecked(true);
    Option24->setChecked(true);
    // The web service and the newer workbooks are not offered.
    Option22->setEnabled(false);
    Option23->setEnabled(false);
    Label26->hide();
    Label25->hide();
    // The clock dialogue and the progress show while they run.
    Frame5->hide();
    ProgressBar3->hide();
    ProgressBar4->hide();

    setGeometry(0, 0, ui::twipsToPixels(10950), ui::twipsToPixels(8600));
    marcos_->setCurrentIndex(0);
    TabStrip1->setCurrentIndex(0);
    ListarPuertos();
}

// ---- Tabs

void LReloja1::elegirPestana(Pestana p) {
    const int i = static_cast<int>(p) - 1;
    const QSignalBlocker b(TabStrip1);
    TabStrip1->setCurrentIndex(i);
    TabStrip1_Click(i);
}

void LReloja1::TabStrip1_Click(int indice) {
    if (indice < 0 || indice >= kPestanas) {
        return;
    }
    Command14->hide();
    pestana_ = static_cast<Pestana>(indice + 1);
    {
        const QSignalBlocker b(TabStrip1);
        TabStrip1->setCurrentIndex(indice);
    }
    marcos_->setCurrentIndex(indice);
    Image1->setVisible(pestana_ == Pestana::Tipes);
    // Each tab's set-up, in the order of the tab strip.
    static constexpr void (LReloja1::*preparar[kPestanas])() = {nullptr,
                                                                &LReloja1::PrepararLecturaTipes,
                                                                &LReloja1::PrepararLecturaBenzing,
                                                                &LReloja1::PrepararLecturaDeroru,
                                                                &LReloja1::PrepararLecturaMega,
                                                                &LReloja1::PrepararLecturaBricon,
                                                                &LReloja1::PrepararPestanaTipesCom,
                                                                &LReloja1::PrepararLecturaTopigeon};
    if (preparar[indice]) {
        (this->*preparar[indice])();
    }
}

// ---- Buttons

void LReloja1::Command14_Click() {
    const bool mega = pestana_ == Pestana::Mega;
    QString programa;
    if (mega) {
        programa = u"C:\\MegaPPT\\MegaPPT.exe"_s;
    } else {
        const QString club = cajas().Text5;
        programa = leerRutaTipesCom(s.dbReloj, club).value_or(QString()).trimmed();
        if (programa.isEmpty()) {
            s.services.dialogs->aviso(u"No hay ruta del programa TipesCom grabada para el club "_s +
                                      club.trimmed() + u" (tabla rtipec de Reloj.mdb)"_s);
            return;
        }
    }
    const QString nombre = mega ? u"MegaPPT"_s : u"TipesCom"_s;
    switch (vendor::iniciarPrograma(*s.services.processes, s.files().paths(), programa)) {
    case vendor::Arranque::Iniciado:
        break;
    case vendor::Arranque::NoEncontrado:
        s.services.dialogs->aviso(u"No se encuentra el programa "_s + nombre + u": "_s + programa);
        break;
    case vendor::Arranque::Fallido:
        s.services.dialogs->aviso(u"No se ha podido iniciar el programa "_s + nombre + u": "_s +
                                  programa);
        break;
    }
}

void LReloja1::Command3_Click() {
    if (datos_) {
        datos_->habilitarTrasLectura();
    }
    accept();
}

void LReloja1::terminarGrabacion() {
    if (datos_) {
        datos_->palsoc();
    }
    accept();
}

// ---- Entry boxes

void LReloja1::keyPressEvent(QKeyEvent* e) {
    // Esc leaves as the close box does: nothing of the race data window runs.
    QDialog::keyPressEvent(e);
}

bool LReloja1::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) {
        return QDialog::eventFilter(o, e);
    }
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool LReloja1::filtrar(QObject* o, QEvent* e) {
    if (!ui::isOwnFocusChange(e)) {
        return false;
    }
    if (e->type() == QEvent::FocusIn) {
        entra(o);
    } else {
        sale(o);
    }
    return false;
}

void LReloja1::entra(QObject* o) {
    if (o == Text2 || o == Text1 || o == Text20 || o == Text3 || o == Text4 || o == Text23 ||
        o == Text26 || o == Text27 || o == Command2 || o == Command8) {
        wcontrol = o->objectName();
    } else if (o == Text6) {
        Text6->clear();
        Command6->setEnabled(false);
        Command7->setEnabled(false);
        ListView4->clearRows();
    } else if (o == Text22) {
        Text22->clear();
        Command10->setEnabled(false);
    } else if (o == Text9) {
        Text9->setText(u"1"_s);
        Text9->selectAll();
    } else if (o == Text12) {
        if (Text9->text() == u"1"_s) {
            Text12->clear();
        }
    } else if (o == Text31) {
        ListView7->clearRows();
    }
}

void LReloja1::sale(QObject* o) {
    auto tipes = [this](QLineEdit* c, const QString& n) {
        if (Text9->text() == n && !c->text().isEmpty()) {
            c->setText(dosCifras(c->text()));
            Command1->setEnabled(true);
        }
    };
    if (o == Text2) {
        if (!Text2->text().isEmpty()) {
            Command2->setEnabled(true);
            Text2->setText(dosCifras(Text2->text()));
        } else {
            Command2->setEnabled(false);
        }
    } else if (o == Text1 || o == Text20) {
        auto* c = static_cast<QLineEdit*>(o);
        if (!c->text().isEmpty()) {
            Command2->setEnabled(true);
            c->setText(dosCifras(c->text()));
        }
    } else if (o == Text3) {
        Command8->setEnabled(!Text3->text().isEmpty());
        Text3->setText(dosCifras(Text3->text()));
    } else if (o == Text4) {
        if (!Text3->text().isEmpty() || !Text4->text().isEmpty()) {
            Command8->setEnabled(true);
            Text4->setText(dosCifras(Text4->text()));
        } else {
            Command8->setEnabled(false);
        }
    } else if (o == Text5) {
        Text3->setFocus();
        devolverFocoDeroru();
        Text5->selectAll();
    } else if (o == Text6) {
        salirText6();
    } else if (o == Text22) {
        Command10->setEnabled(!Text22->text().isEmpty());
    } else if (o == Text31) {
        if (Option22->isChecked() && !Text31->text().isEmpty()) {
            if (cuentaCompleta(Text32->text(), Text33->text(), Text34->text())) {
                peticionTopigeon();
            } else {
                s.services.dialogs->aviso(u"El socio no tiene Autorizacion"_s);
            }
            Command15->setEnabled(cuentaCompleta(Text32->text(), Text33->text(), Text34->text()) &&
                                  !Text31->text().isEmpty());
        }
    } else if (o == Text9) {
        Text13->show();
        Text21->show();
        QTimer::singleShot(0, Text12, [this] { Text12->setFocus(); });
    } else if (o == Text12) {
        tipes(Text12, u"1"_s);
    } else if (o == Text13) {
        tipes(Text13, u"2"_s);
    } else if (o == Text21) {
        tipes(Text21, u"3"_s);
    } else if (o == Text10) {
        salirClub();
    }
}

// ---- Choosers

bool LReloja1::abrirArchivo(const QString& filtro) {
    if (!filtro.isEmpty()) {
        filtroAnterior_ = filtro;
    }
    const QString ruta = s.services.dialogs->openFile(u"Abrir"_s, filtroAnterior_);
    if (ruta.isEmpty()) {
        return false;
    }
    dfichero = ruta;
    sfichero = QFileInfo(ruta).fileName();
    return true;
}

bool LReloja1::ArchivoAbrir() {
    return abrirArchivo(filtroTodos);
}

bool LReloja1::ArchivoAbrirL() {
    TipoArchivoLive t = TipoArchivoLive::Ninguno;
    if (Option3->isChecked()) {
        t = TipoArchivoLive::Csv;
    } else if (Option16->isChecked()) {
        t = TipoArchivoLive::D00;
    } else if (Option17->isChecked()) {
        t = TipoArchivoLive::Pdf;
    }
    return abrirArchivo(filtroLive(t));
}

bool LReloja1::ArchivoAbrirX() {
    return abrirArchivo(filtroTopigeon(Option23->isChecked(), Option24->isChecked()));
}

bool LReloja1::ArchivoAbrirB() {
    return abrirArchivo(u"Todos los archivos (*.D09)|*.D09"_s);
}

bool LReloja1::ArchivoAbrirE() {
    if (!abrirArchivo(u"Todos los archivos (*.XLS)|*.XLS"_s)) {
        return false;
    }
    TituloFichero = sfichero;
    return true;
}

// ---- Values

QString LReloja1::comunidad() const {
    return db::textOrEmpty(s.rsConfig, u"comunidad"_s);
}

QString LReloja1::confano() const {
    return db::textOrEmpty(s.rsConfig, u"confano"_s);
}

ClubReloj LReloja1::club() const {
    return leerClub(s.dbPal, s.reloj.ClubReloj);
}

entrada::CajasReloj LReloja1::cajas() const {
    return datos_ ? datos_->cajasReloj() : entrada::CajasReloj{};
}

flight::Vuelo LReloja1::CalcularTiempoVueloReloj(const QString& lcomprob,
                                                 const QString& ldia) const {
    return relojes::CalcularTiempoVueloReloj(cajas(), lcomprob, ldia);
}

ContextoGrabacion LReloja1::contextoGrabacion() const {
    ContextoGrabacion c;
    if (datos_) {
        c = relojes::contextoGrabacion(*datos_, s.reloj.CampeonatoReloj,
                                       static_cast<int>(vb::Val(confano())));
    }
    return c;
}

} // namespace relojes
