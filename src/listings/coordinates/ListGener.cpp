#include "listings/coordinates/ListGener.h"

#include "common/impresion/ImprimirInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Recordset.h"
#include "platform/fs/Destino.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace listados {

namespace {

const QString kImprimir = u"&Imprimir Cordenadas "_s;

QList<ui::ListColumn> columnasClub() {
    return {{u"Licconc"_s, 1000},
            {u"LicReg"_s, 1000, Qt::AlignRight},
            {u"LicNac"_s, 1000, Qt::AlignRight},
            {u"Nombre"_s, 3300},
            {u"Club"_s, 1500},
            {u"Abscisa (X)"_s, 1300, Qt::AlignRight},
            {u"Ordenada (Y)"_s, 1300, Qt::AlignRight},
            {u"Huso"_s, 600},
            {u"T"_s, 400, Qt::AlignHCenter},
            {u"Lic2"_s, 1000, Qt::AlignRight},
            {u"LGraba"_s, 1000, Qt::AlignRight},
            {u"NomT"_s, 3000}};
}

QList<ui::ListColumn> columnasGrupo() {
    return {{u"LicConc"_s, 1201},
            {u"LicReg"_s, 1201},
            {u"LicNac"_s, 1201},
            {u"Socio"_s, 3350},
            {u"Club"_s, 650, Qt::AlignRight},
            {u"Abscisa"_s, 1300, Qt::AlignHCenter},
            {u"Ordenada"_s, 1300},
            {u"Huso"_s, 600},
            {u"Total"_s, 5450}};
}

} // namespace

ListGener::ListGener(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    construir();
    setWindowTitle(u"Listado de Coord.UTM, Huso "_s + db::textOrEmpty(s.rsConfig, u"confsalto"_s));
    setGeometry(ui::twipsToPixels(500), ui::twipsToPixels(100), ui::twipsToPixels(17000),
                ui::twipsToPixels(7500));
    Text1->setFocus();
}

ListGener::~ListGener() {
    if (s.services.status) {
        s.services.status->show(u"Listados Selecione una opción"_s);
    }
}

void ListGener::construir() {
    auto* v = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    auto* frame1 = ui::groupBox(this, u"Selección"_s, u"Frame1"_s);
    auto* g1 = new QGridLayout(frame1);
    Label1 = ui::label(frame1, u"&Club"_s, u"Label1"_s);
    Text1 = ui::lineEdit(frame1, u"Text1"_s);
    Text1->setMaxLength(4);
    Text1->setFixedWidth(ui::twipsToPixels(800));
    Label1->setBuddy(Text1);
    Text2 = ui::lineEdit(frame1, u"Text2"_s);
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setMinimumWidth(ui::twipsToPixels(3600));
    g1->addWidget(Label1, 0, 0);
    g1->addWidget(Text1, 0, 1);
    g1->addWidget(Text2, 0, 2);
    g1->setColumnStretch(2, 1);
    arriba->addWidget(frame1, 1);

    auto* frame2 = ui::groupBox(this, u"Tipo de Listado"_s, u"Frame2"_s);
    auto* v2 = new QVBoxLayout(frame2);
    Option1 = ui::radioButton(frame2, u"Listado por Club"_s, u"Option1"_s);
    Option2 = ui::radioButton(frame2, u"Coordenadas  R para  Grupo"_s, u"Option2"_s);
    // The window opens on the by-club listing, whose layout it shows.
    Option1->setChecked(true);
    v2->addWidget(Option1);
    v2->addWidget(Option2);
    arriba->addWidget(frame2);

    Frame3 = ui::groupBox(this, u"Grabar en :"_s, u"Frame3"_s);
    auto* h3 = new QHBoxLayout(Frame3);
    Combo1 = ui::comboBox(Frame3, u"Combo1"_s, true);
    Combo1->setEditText(u"C:\\"_s);
    Combo1->setMinimumWidth(ui::twipsToPixels(2500));
    h3->addWidget(Combo1);
    Frame3->hide();
    arriba->addWidget(Frame3);
    v->addLayout(arriba);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns(columnasClub());
    v->addWidget(ListView1, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->hide();
    v->addWidget(ProgressBar1);

    auto* abajo = new QHBoxLayout;
    Command1 = ui::button(this, u"&Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(this, kImprimir, u"Command2"_s);
    Command2->setEnabled(false);
    Command3 = ui::button(this, u"&Salir"_s, u"Command3"_s);
    abajo->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }
    v->addLayout(abajo);

    lookups::conectarAyuda(s, lookups::Ayuda::Club, Text1);
    Text1->installEventFilter(this);
    ui::onClicked(Option1, s.services.dialogs, [this] { elegirTipo(true); });
    ui::onClicked(Option2, s.services.dialogs, [this] { elegirTipo(false); });
    ui::onClicked(Command1, s.services.dialogs, [this] { Command1_Click(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { Command2_Click(); });
    ui::onClicked(Command3, s.services.dialogs, [this] { reject(); });
}

bool ListGener::porClub() const {
    return Option1->isChecked();
}

bool ListGener::eventFilter(QObject* o, QEvent* e) {
    if (o == Text1 && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
        ui::isOwnFocusChange(e)) {
        ui::guardEvent(s.services.dialogs, e, [&] {
            e->type() == QEvent::FocusIn ? entrarCodigo() : dejarCodigo();
            return false;
        });
    }
    return QDialog::eventFilter(o, e);
}

void ListGener::mostrarFilas() {
    const ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
    ProgressBar1->setRange(0, static_cast<int>(filas_.size()) + 1);
    ListView1->clearRows();
    QList<ui::ListView::NewRow> filas;
    for (const FilaCoordenadas& f : filas_) {
        filas.append({f.clave, f.columnas});
    }
    ListView1->addRows(filas);
    ProgressBar1->setValue(static_cast<int>(filas_.size()));
}

void ListGener::vaciarLista() {
    ListView1->clearRows();
    filas_.clear();
}

void ListGener::entrarCodigo() {
    if (s.services.status) {
        s.services.status->show(u"Codigo del Club   F1 : Ayuda de Club"_s);
    }
    Command2->setEnabled(false);
    Text2->clear();
    Command1->setEnabled(true);
    vaciarLista();
}

void ListGener::dejarCodigo() {
    codigo_ = Text1->text();
    if (codigo_.isEmpty()) {
        Text2->setText(u"Todos los Clubs"_s);
        return;
    }
    // The code is a value: a quote or a blank in it is part of the code.
    std::optional<QString> nombre;
    if (porClub()) {
        db::Recordset rs = s.dbPal.openRecordset(
            u"select cnombre from club where ccodigo = ? order by ccodigo"_s, {codigo_});
        if (!rs.eof()) {
            nombre = rs.text(u"cnombre"_s);
        }
    } else if (s.dbComuzona.isOpen()) {
        db::Recordset rs = s.dbComuzona.openRecordset(
            u"select nombre from zona where codigo = ? order by codigo"_s, {codigo_});
        if (!rs.eof()) {
            nombre = rs.text(u"nombre"_s);
        }
    }
    if (nombre) {
        Text2->setText(*nombre);
        return;
    }
    codigo_.clear();
    Text1->clear();
    s.services.dialogs->message(porClub() ? u"Club Inexistente"_s : u"Zona Inexistente"_s,
                                ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
    Text1->setFocus();
}

void ListGener::elegirTipo(bool club) {
    // Another kind starts from an empty code: a club code is no zone.
    Text1->clear();
    Text2->clear();
    codigo_.clear();
    vaciarLista();
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Frame3->setVisible(!club);
    Command2->setText(club ? kImprimir : u"Archivo para Grupo"_s);
    Label1->setText(club ? u"&Club"_s : u"GRUPO"_s);
    ListView1->setColumns(club ? columnasClub() : columnasGrupo());
}

void ListGener::Command1_Click() {
    if (porClub()) {
        filas_ = filasPorClub(s.dbPal, codigo_);
        ListarSociosClub();
    } else if (!codigo_.isEmpty()) {
        ListarSociosGrupo();
    }
}

void ListGener::ListarSociosClub() {
    if (filas_.empty()) {
        Command2->setEnabled(false);
        s.services.dialogs->message(u"No existen Socios"_s, ui::Buttons::Ok, ui::Icon::Information,
                                    u"aviso"_s);
        Text1->clear();
        codigo_.clear();
        Text1->setFocus();
        return;
    }
    mostrarFilas();
    Command2->setEnabled(true);
    Command1->setEnabled(false);
    ListView1->setFocus();
}

void ListGener::ImprimirListadoSocios() {
    if (filas_.empty()) {
        return;
    }
    CabeceraCoordenadas c;
    c.fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    c.club = Text2->text();
    c.tlist = Text1->text().isEmpty() ? u"1"_s : u"2"_s;
    c.ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    impresion::Informe informe = impresion::informeListado(s.CodRegion, u"Listadosocio.rpt"_s);
    const impresion::PresentadorVentana presentador(s, this);
    impresion::imprimirInforme(
        s, informe,
        [&](db::Database& dbInforme) {
            escribirListadoSocios(dbInforme, c, filas_);
            ListView1->selectLastRow();
        },
        *presentador);
}

void ListGener::ListarSociosGrupo() {
    {
        const ui::Ocupado ocupado(Qt::BusyCursor);
        vaciarLista();
        filas_ = filasGrupo(s.dbPal, Text1->text());
    }
    mostrarFilas();
    Command2->setEnabled(!filas_.empty());
}

void ListGener::GrabarArchivoGrupo() {
    if (filas_.empty()) {
        Command2->setEnabled(false);
        return;
    }
    const QString ruta = fs::destino(Combo1->currentText(), nombreArchivoGrupo(Text2->text()));
    QStringList lineas;
    for (const FilaCoordenadas& f : filas_) {
        lineas << f.columnas.value(8);
    }
    QStringList notas;
    try {
        QString por;
        const QString aqui = s.files().forWriting(ruta, &por);
        if (aqui.isEmpty()) {
            throw text::FileError(ruta, por);
        }
        const ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
        notas = text::changedLineNotes(text::writeLines(aqui, lineasArchivoGrupo(lineas)));
    } catch (const text::FileError& e) {
        s.services.dialogs->message(text::notWrittenMessage(ruta, e.problem()), ui::Buttons::Ok,
                                    ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    ListView1->selectLastRow();
    Command2->setEnabled(false);
    s.services.dialogs->aviso(text::changedValuesText(
        notas,
        fs::archivoGrabado(s.files(), nombreArchivoGrupo(Text2->text()), Combo1->currentText())));
}

void ListGener::Command2_Click() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    if (porClub()) {
        ImprimirListadoSocios();
    } else {
        GrabarArchivoGrupo();
    }
}

} // namespace listados
