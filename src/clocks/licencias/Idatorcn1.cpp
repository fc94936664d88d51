/*
 * Fills a dialog in two steps: a reading puts rows into `filas_` and into the view, then
 * GrabarLicenciasSocios writes `filas_` to the members. `origen_` travels with `filas_` and picks
 * the store routine, so the two are set and cleared together. Opening reads the chosen file just
 * for its club name; the rows are read from the file again when Command1 is pressed. The path
 * comes from `s.FicheroImportar` at each reading, and a rejected file disables both reading and
 * storing.
 */
#include "clocks/licencias/Idatorcn1.h"

#include "core/ProgramState.h"
#include "platform/fs/Files.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

Idatorcn1::Idatorcn1(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Importar Reloj y numero del cn1"_s);
    construir();
    ui::FormBehaviour::install(this);
    // Last, because abrir writes to Text2 and switches buttons that construir has to create first.
    ui::guard(s.services.dialogs, [this] { abrir(); });
}

void Idatorcn1::construir() {
    Frame2 = ui::groupBox(this, u"club"_s, u"Frame2"_s);
    Text2 = ui::shownBox(Frame2, u"Text2"_s);
    // Room for 40 wide letters, while the club field of a listing can hold 50 characters, so a
    // long name may not fit whole.
    Text2->setMinimumWidth(Text2->fontMetrics().horizontalAdvance(QString(40, u'M')));
    Command1 = ui::button(Frame2, u"Aceptar"_s, u"Command1"_s);
    auto* h2 = new QHBoxLayout(Frame2);
    h2->addWidget(Text2, 1);
    h2->addWidget(Command1);

    Frame1 = ui::groupBox(this, QString(), u"Frame1"_s);
    ProgressBar1 = new QProgressBar(Frame1);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ListView1 = new ui::ListView(Frame1);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"LNac"_s, 1500}, {u"Reloj"_s, 2000}, {u"Numero"_s, 2000}});
    auto* v1 = new QVBoxLayout(Frame1);
    v1->addWidget(ProgressBar1);
    v1->addWidget(ListView1, 1);

    Label1 = ui::label(this, QString(), u"Label1"_s);
    Command3 = ui::button(this, u"&Grabar"_s, u"Command3"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Label1, 1);
    botones->addWidget(Command3);
    botones->addWidget(Command2);

    auto* v = new QVBoxLayout(this);
    v->addWidget(Frame2);
    v->addWidget(Frame1, 1);
    v->addLayout(botones);

    ui::Dialogs* dl = s.services.dialogs;
    ui::onClicked(Command1, dl, [this] { LeerListadoCN1(); });
    ui::onClicked(Command3, dl, [this] { GrabarLicenciasSocios(); });
    ui::onClicked(Command2, dl, [this] {
        // The status line is optional and may be null; closing does not depend on it.
        if (s.services.status) {
            s.services.status->show(u"Eliga la Opci\u00f3n de Importar"_s);
        }
        close();
    });
    resize(ui::twipsToPixels(9000), ui::twipsToPixels(7000));
}

// No method here enables Command1 again, so after a rejection the window has to be opened anew to
// read another listing.
void Idatorcn1::rechazarArchivo(const QString& mensaje) {
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    s.services.dialogs->aviso(mensaje);
}

// Each failure has already been shown to the user by rechazarArchivo when this returns nullopt, so
// callers just return. A path of nothing but spaces counts as not chosen. Messages quote the path
// as chosen, not the resolved one.
std::optional<Lineas> Idatorcn1::lineasElegidas() {
    if (s.FicheroImportar.trimmed().isEmpty()) {
        rechazarArchivo(u"No se ha elegido el archivo a importar"_s);
        return std::nullopt;
    }
    const QString local = s.files().resolve(s.FicheroImportar);
    try {
        Lineas lineas = leerLineasDeTexto(local);
        if (lineas.isEmpty()) {
            rechazarArchivo(u"El archivo está vacío: "_s + s.FicheroImportar);
            return std::nullopt;
        }
        return lineas;
    } catch (const text::FileError& e) {
        rechazarArchivo(e.problem() + u": "_s + s.FicheroImportar);
        return std::nullopt;
    }
}

void Idatorcn1::abrir() {
    ui::Ocupado ocupado(Qt::BusyCursor);
    // A member licence workbook is no listing: it names no club, and its own
    // reading and the store stay open.
    const QString local = s.files().resolve(s.FicheroImportar);
    if (!s.FicheroImportar.trimmed().isEmpty()) {
        try {
            // Built just for what its constructor throws: NotTextError marks a file that is no
            // text, so Text2 stays empty and storing is left enabled. Any other FileError is
            // dropped here because lineasElegidas reads the file again and reports it.
            const text::TextIndex texto(local);
        } catch (const text::NotTextError&) {
            Command3->setEnabled(true);
            return;
        } catch (const text::FileError&) {
        }
    }
    const std::optional<Lineas> lineas = lineasElegidas();
    if (!lineas) {
        return;
    }
    Text2->setText(clubListadoCN1(*lineas));
    // Shows a name longer than the box from its beginning instead of its end.
    Text2->setCursorPosition(0);
    Command3->setEnabled(true);
}

// Takes the rows and their origin in one step. View rows must line up with `filas_`, since the
// store selects view row i - 1 for item i; both readings therefore clear the view before coming
// here.
void Idatorcn1::listar(const QList<FilaLicencia>& filas, Origen origen) {
    filas_ = filas;
    origen_ = origen;
    QList<ui::ListView::NewRow> nuevas;
    nuevas.reserve(filas.size());
    for (const FilaLicencia& f : filas) {
        nuevas.append({f.texto, {f.texto, f.posicion(1), f.posicion(2)}});
    }
    ListView1->addRows(nuevas);
}

void Idatorcn1::LeerListadoCN1() {
    // Cleared before the file is checked, so a failed reading leaves an empty list and not the
    // rows of the previous file.
    ListView1->clearRows();
    filas_.clear();
    origen_ = Origen::Ninguno;
    ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
    const std::optional<Lineas> lineas = lineasElegidas();
    if (!lineas) {
        return;
    }
    listar(
        leerListadoCN1(
            *lineas, [this](qsizetype i, qsizetype total) { ui::advance(ProgressBar1, i, total); }),
        Origen::Listado);
}

void Idatorcn1::LeerSociosExcel() {
    ListView1->clearRows();
    filas_.clear();
    origen_ = Origen::Ninguno;
    if (s.FicheroImportar.trimmed().isEmpty()) {
        rechazarArchivo(u"No se ha elegido el archivo a importar"_s);
        return;
    }
    ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
    try {
        const sheet::Workbook libro = sheet::Workbook::open(s.files().resolve(s.FicheroImportar));
        if (!libro.hasSheet(u"Hoja1"_s)) {
            rechazarArchivo(u"El libro no tiene la hoja Hoja1: "_s + s.FicheroImportar);
            return;
        }
        // The number of rows is unknown until the reading meets an empty cell, so the bar has a
        // fixed length and stops at its end: row 1200 still shows 1000.
        ProgressBar1->setMaximum(1000);
        listar(leerSociosExcel(s.dbPal, libro,
                               [this](int n) {
                                   ProgressBar1->setValue(std::min(n, ProgressBar1->maximum()));
                                   ProgressBar1->repaint();
                               }),
               Origen::Libro);
    } catch (const sheet::SheetError& e) {
        // Reached before listar has run, so the list stays empty after a workbook that cannot be
        // read.
        rechazarArchivo(e.message());
    }
}

void Idatorcn1::GrabarLicenciasSocios() {
    ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
    const int n = static_cast<int>(filas_.size());
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
    // animation instead of progress.
    ProgressBar1->setMaximum(std::max(n, 1));
    const auto avance = [this](int i) {
        // The store counts rows from 1 and the view from 0: item 1 selects row 0.
        ListView1->selectRow(ListView1->row(i - 1));
        ProgressBar1->setValue(i);
    };
    ResultadoLicencias r;
    try {
        // With Origen::Ninguno the list is empty and goes to the workbook store, which returns an
        // empty result without touching the database.
        r = origen_ == Origen::Listado ? grabarRelojesCN1(s.dbPal, filas_, avance)
                                       : grabarLicenciasSocios(s.dbPal, filas_, avance);
    } catch (const ValorDemasiadoLargo& e) {
        // Nothing was written, so "&Grabar" stays enabled.
        s.services.dialogs->aviso(e.mensaje());
        return;
    }
    // Keeps the same list from being stored twice. The reading methods do not enable the button
    // again.
    Command3->setEnabled(false);
    const QString avisos = textoAvisosLicencias(r.avisos);
    if (!avisos.isEmpty()) {
        s.services.dialogs->aviso(avisos);
    }
}

} // namespace relojes
