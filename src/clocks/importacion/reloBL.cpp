/*
 * Imports a club race from a folder of clock exports, on the dialog parts of VentanaImportacion.
 * Leaving the club box brings in the export folder, and leaving the race box looks the race up and
 * lists the folder's files, which is what enables "Co&menzar". The reading works from that folder,
 * the club code and the race context kept by the base, and its result goes back through terminar
 * to the lists. "Grabar" is refused while no staged pigeon is counted for the race.
 */
#include "clocks/importacion/reloBL.h"

#include "clocks/arrivals/GrabarImportacion.h"
#include "clocks/importacion/LecturaBenzingLive.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace importacion {

reloBL::reloBL(ProgramState& state, QWidget* parent) : VentanaImportacion(state, parent) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Importar Concursos Reloj Tipes"_s);
    construir();
    // After construir, since pie creates the buttons there. Command1 comes on when files are
    // found, Command3 when a reading leaves members in the list.
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    Text2->setFocus();
}

void reloBL::construir() {
    auto* raiz = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    raiz->addLayout(izquierda, 1);

    auto* arriba = new QHBoxLayout;
    izquierda->addLayout(arriba);
    // One column for the names, as no labels are set below them here.
    arriba->addLayout(cajasClubConcurso(1), 1);
    // Shown as the clock program's installations have it; nothing reads it.
    Frame1 = ui::groupBox(this, u"&Unidad (A/C)"_s, u"Frame1"_s);
    Option2 = ui::radioButton(Frame1, u"Unidad &C"_s, u"Option2"_s);
    Option2->setChecked(true);
    (new QVBoxLayout(Frame1))->addWidget(Option2);
    arriba->addWidget(Frame1);

    izquierda->addLayout(datosConcurso());

    auto* ruta = new QHBoxLayout;
    izquierda->addLayout(ruta);
    Text1 = ui::lineEdit(this, u"Text1"_s);
    ruta->addWidget(etiqueta(this, u"Ruta "_s, Text1));
    ruta->addWidget(Text1, 1);

    izquierda->addWidget(listasLlegadas(true), 1);
    pie(izquierda);

    // The club folder's exports, on the right.
    ListView3 = new ui::ListView(this);
    ListView3->setObjectName(u"ListView3"_s);
    ListView3->setCheckBoxes(true);
    ListView3->setColumns({{u"Archivo"_s, 2600}, {QString(), 300}});
    ListView3->setFixedWidth(ui::twipsToPixels(3400));
    raiz->addWidget(ListView3);

    QWidget* orden[] = {Text2,   Text3,     Command1,  Command2,  Text1,
                        Option2, ListView1, ListView2, ListView3, Command3};
    // setTabOrder links two widgets at a time, so the pairs must run in sequence: the 10 entries
    // make 9 links, from Text2 to Command3.
    for (std::size_t i = 1; i < std::size(orden); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }
    // Last, because it connects the buttons, lists and club box made above. The result is not
    // needed: this window adds no lookup of its own.
    conectar();
}

// ---- Boxes

QWidget* reloBL::alSalir(QObject* o) {
    // The club box never calls the user back; just the race box can.
    if (o == Text2) {
        salirClub();
    } else if (o == Text3) {
        return salirConcurso();
    }
    return nullptr;
}

void reloBL::salirClub() {
    const QString club = Text2->text();
    if (club.isEmpty()) {
        return;
    }
    const llegadas::FichaClub f = llegadas::leerClub(s.dbPal, s.dbReloj, club);
    if (!f.existe) {
        return; // no message: name and folder keep what they showed
    }
    Text7->setText(f.nombre);
    // The folder is asked for only when the clock database is open and has the table; a club
    // without a row leaves the path already in Text1.
    if (s.dbReloj.isOpen() && s.dbReloj.hasTable(u"relbenci"_s)) {
        db::Reader r = s.dbReloj.read(u"select rutab from relbenci where bclub = ?"_s, {club});
        if (r.next()) {
            Text1->setText(r.text(0));
        }
    }
}

QWidget* reloBL::salirConcurso() {
    // " ab12 " is looked up as "AB12"; an empty box looks nothing up and lists no files.
    const QString codigo = Text3->text().trimmed().toUpper();
    if (codigo.isEmpty()) {
        return nullptr;
    }
    // The clock service, when there is one, sets the date in place of the system's.
    const QDate hoy = s.services.clock ? s.services.clock->today() : QDate::currentDate();
    const llegadas::FichaConcurso f =
        llegadas::leerConcurso(s.dbPal, codigo, Text2->text().trimmed(), confutm_, hoy);
    QWidget* volver = nullptr;
    if (!f.existe) {
        s.services.dialogs->aviso(u" Concurso Inexistente "_s);
        Text3->clear();
        Text8->clear();
        ctx_ = {}; // nothing of the race found before is read
        volver = Text3;
    } else {
        mostrarConcurso(f);
        if (!f.conCondiciones) {
            volver = sinCondiciones();
            // Has to follow mostrarConcurso, which has just stored this race's context; cleared
            // any earlier, it would be filled again.
            ctx_ = {};
        }
    }
    // Runs for a refused race too and may move the focus to the file list; the base puts it back
    // in the race box afterwards, since `volver` is acted on later.
    ListarArchivosBenzingLive();
    return volver;
}

// ---- Lists

void reloBL::ListarArchivosBenzingLive() {
    ListView3->clearRows();
    // The namespace is spelled out because the member of the same name hides the free function.
    for (const QString& nombre : importacion::ListarArchivosBenzingLive(s.files(), Text1->text())) {
        QTreeWidgetItem* fila = ListView3->addRow(nombre, {nombre, u" "_s});
        ui::ListView::setChecked(fila, true);
    }
    if (ListView3->rowCount() > 0) {
        ListView3->setFocus();
        Command1->setEnabled(true);
    }
    // Hides the bar itself, not its frame; empezarLectura shows both again when the reading
    // starts.
    ProgressBar1->hide();
}

void reloBL::ListarPalomas() {
    if (Text3->text().trimmed().isEmpty() || ListView1->rowCount() == 0) {
        return;
    }
    const QTreeWidgetItem* actual = ListView1->selectedRow();
    // With no member selected the first one is taken, where the base version lists nothing. The
    // arrow keys do not come through here but through palomasDe.
    const QString licencia = ui::ListView::key(actual ? actual : ListView1->row(0)).trimmed();
    ListView2->clearRows();
    for (const QStringList& p :
         importacion::ListarPalomasLlegadas(core::abrirInforme(s), Text3->text(), licencia)) {
        ListView2->addRow(p.front(), p);
    }
}

// ---- Reading and store

void reloBL::Comenzar() {
    OpcionesBenzingLive o;
    o.carpeta = Text1->text();
    o.club = Text2->text();
    // `true` asks for the progress frame. The lambdas may capture by reference, as the reading is
    // over before this call returns.
    const auto r = leerEsperando(u"Leyendo Archivos,Espere por Favor"_s, true, [&] {
        return ComenzarBenzingLive(s, ctx_, o,
                                   [this](const QString& nombre) { Text9->setText(nombre); });
    });
    // Empty means the reading stopped and its message has been shown, so the lists stay as they
    // were.
    if (r) {
        terminar(r->aviso());
    }
}

bool reloBL::opcionesGrabar(int grabar, llegadas::OpcionesGrabarImportadas& o) {
    // Zero also covers a window with no accepted race, as Grabar then passes 0 without counting.
    if (grabar == 0) {
        s.services.dialogs->aviso(u"No hay palomas leídas de este concurso"_s);
        return false;
    }
    o.live = true;
    return true;
}

} // namespace importacion
