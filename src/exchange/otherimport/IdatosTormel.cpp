/*
 * Lets the user pick a race file, reads it into the race boxes and the pigeon list, and stores
 * what the window then shows. List1_DblClick chooses the reader from the checked option, and the
 * three readers hand their result to mostrar, which fills the boxes and lists.
 * GrabarConcursoImportado builds the race again from those widgets, not from the reading, so the
 * widgets are the only link between the two steps. fichero_ carries the chosen path from
 * Command1_Click to the readers, and tecleado_ tracks unsaved typing from mostrar until the store
 * or the closing.
 */
#include "exchange/otherimport/IdatosTormel.h"
#include "exchange/importacion/VentanaFichero.h"

#include "core/ProgramState.h"
#include "exchange/otherimport/GrabarTormel.h"
#include "exchange/otherimport/Valores.h"
#include "platform/db/FieldReader.h"
#include "platform/dbase/Table.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace otherimport {

namespace {

using importacion::Cen, importacion::Der, importacion::Izq;

// Pairs each title from columnasPalomas with the width and alignment at the same index. Both
// arrays hold 15 entries and the loop runs over the titles, so a sixteenth title would read past
// their ends; a new column needs an entry in all three places.
QList<ui::ListColumn> columnasLista() {
    const QStringList t = columnasPalomas();
    const double ancho[] = {450,  800, 2400, 550, 400,  1100, 1000, 450,
                            1000, 450, 1000, 800, 1100, 1300, 1200};
    const Qt::Alignment al[] = {Izq, Der, Izq, Cen, Cen, Der, Izq, Der,
                                Cen, Cen, Der, Der, Der, Der, Der};
    QList<ui::ListColumn> c;
    for (int i = 0; i < t.size(); ++i)
        c.append({t[i], ancho[i], al[i]});
    return c;
}

} // namespace

// Builds the widgets, then the connections, then the tab order and watcher, because each later
// step works on widgets already made. The option, tick and sheet name get their starting values
// here as well.
IdatosTormel::IdatosTormel(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Importar Concursos desde Tormel"_s);
    auto* raiz = new QVBoxLayout(this);

    // The kind of file, the file, and the sheet's name of a joint workbook.
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);
    Frame1 = ui::groupBox(this, u"Tipo de Fichero"_s, u"Frame1"_s);
    {
        auto* v = new QVBoxLayout(Frame1);
        Option1 = ui::radioButton(Frame1, u"Tormel(Exce) "_s, u"Option1"_s);
        Option2 = ui::radioButton(Frame1, u"Tormel(DBF)"_s, u"Option2"_s);
        Option3 = ui::radioButton(Frame1, u"Ondravel"_s, u"Option3"_s);
        auto* g = new QButtonGroup(this);
        for (QRadioButton* o : {Option1, Option2, Option3}) {
            g->addButton(o);
            v->addWidget(o);
        }
        // One option is checked from the start and the exclusive group keeps it so. List1_DblClick
        // relies on this: its last branch takes "neither of the first two" to mean Option3.
        Option1->setChecked(true);
    }
    arriba->addWidget(Frame1);
    auto* ficheros = new QVBoxLayout;
    arriba->addLayout(ficheros);
    Command1 = ui::button(this, u"Buscar Fichero"_s, u"Command1"_s);
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    List1->setFixedHeight(List1->fontMetrics().height() * 2 + 8);
    List1->setMinimumWidth(ui::twipsToPixels(2800));
    Check1 = ui::checkBox(this, u"Sustituir Punto por Coma"_s, u"Check1"_s);
    ficheros->addWidget(Command1);
    ficheros->addWidget(List1);
    ficheros->addWidget(Check1);
    ficheros->addStretch(1);

    Frame3 = ui::groupBox(this, u"Npmbre de la Hoja a leer"_s, u"Frame3"_s);
    {
        auto* g = new QGridLayout(Frame3);
        Text5 = ui::lineEdit(Frame3, u"Text5"_s, 31);
        Text5->setText(u"Hoja1"_s);
        Text5->setMinimumWidth(200);
        Command3 = ui::button(Frame3, u"Aceptar"_s, u"Command3"_s);
        Command5 = ui::button(Frame3, u"Canclar"_s, u"Command5"_s);
        g->addWidget(Text5, 0, 0, 1, 2);
        g->addWidget(Command3, 1, 0);
        g->addWidget(Command5, 1, 1);
    }
    arriba->addWidget(Frame3);
    Frame4 = ui::groupBox(this, u"Pal/Club"_s, u"Frame4"_s);
    {
        auto* v = new QVBoxLayout(Frame4);
        ListView2 = new ui::ListView(Frame4);
        ListView2->setObjectName(u"ListView2"_s);
        ListView2->setColumns({{u"codigo"_s, 700, Izq},
                               {u"Club"_s, 2200, Izq},
                               {u"Socios"_s, 700, Der},
                               {u"Palomas"_s, 800, Der}});
        ListView2->setFixedHeight(ListView2->fontMetrics().height() * 6 + 10);
        v->addWidget(ListView2);
    }
    arriba->addWidget(Frame4, 1);

    // The race header, each box as wide as its column lets a user type.
    Frame2 = ui::groupBox(this, u"Concurso , Fecha y Hora suelta "_s, u"Frame2"_s);
    {
        auto* v = new QVBoxLayout(Frame2);
        auto* fila = new QHBoxLayout;
        v->addLayout(fila);
        // Makes one race box, sets the member through the reference, and adds it to the row, with
        // a label before it when a title is given. `ancho` goes to ui::lineEdit, while `letras`
        // sets only the visible width.
        const auto caja = [&](QLineEdit*& box, const QString& nombre, int ancho, int letras,
                              QBoxLayout* en, const QString& titulo = {}) {
            box = ui::lineEdit(Frame2, nombre, ancho);
            // The width is counted in zeros of the box's own font plus 14 pixels for the edges:
            // with a zero 8 pixels wide, the 9 letters of Text3 give 9 * 8 + 14 = 86 pixels.
            box->setFixedWidth(box->fontMetrics().horizontalAdvance(u'0') * letras + 14);
            if (!titulo.isEmpty()) {
                QLabel* l = ui::label(Frame2, titulo);
                l->setBuddy(box);
                en->addWidget(l);
            }
            en->addWidget(box);
        };
        caja(Text3, u"Text3"_s, 8, 9, fila, u"Concurso"_s);
        caja(Text1, u"Text1"_s, 50, 30, fila, u"Nombre"_s);
        caja(Text2, u"Text2"_s, 10, 11, fila, u"Fecha"_s);
        caja(Text6, u"Text6"_s, 5, 6, fila, u"H. Suelta"_s);
        fila->addStretch(1);
        Label2 = ui::label(
            Frame2,
            u" Dia    Amanecer  Atardecer    Ordenada              Abscisa                 %       T Palomas"_s,
            u"Label2"_s);
        v->addWidget(Label2);
        auto* datos = new QHBoxLayout;
        v->addLayout(datos);
        caja(Text7, u"Text7"_s, 0, 3, datos);
        caja(Text8, u"Text8"_s, 5, 6, datos);
        caja(Text9, u"Text9"_s, 5, 6, datos);
        caja(Text10, u"Text10"_s, 0, 12, datos);
        caja(Text11, u"Text11"_s, 0, 12, datos);
        caja(Text12, u"Text12"_s, 0, 4, datos);
        caja(Text13, u"Text13"_s, 0, 6, datos);
        datos->addStretch(1);
    }
    raiz->addWidget(Frame2);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns(columnasLista());
    // The list is still empty, hence the 0 rows; mostrar works the width out again once it has
    // rows.
    ListView1->setFixedWidth(ui::twipsToPixels(anchoListaTormel(0, false)));
    raiz->addWidget(ListView1, 1, Qt::AlignLeft);

    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    Label3 = ui::label(this, QString(), u"Label3"_s);
    pie->addWidget(ProgressBar1, 1);
    pie->addWidget(Label3);
    pie->addStretch(1);
    Command4 = ui::button(this, u"Grabar"_s, u"Command4"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    pie->addWidget(Command4);
    pie->addWidget(Command2);
    // These wait until there is something to show: Frame3 for a joint workbook's sheet name,
    // Frame2 and Frame4 for a reading, the bar while the list fills, and Label3 for the stored
    // count.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame2, Frame3, Frame4, ProgressBar1, Label3}) {
        ui::keepRoom(w);
        w->hide();
    }

    ui::Dialogs* d = s.services.dialogs;
    // In a dialog Qt makes push buttons auto-default, so Enter in a box could press one of them.
    // The search sees only buttons that already exist, so it must come after the last one is
    // created.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command3, d, [this] { Command3_Click(); });
    ui::onClicked(Command5, d, [this] { Command5_Click(); });
    ui::onClicked(Command4, d, [this] { GrabarConcursoImportado(); });
    ui::onClicked(Command2, d, [this] { reject(); });

    const QList<QWidget*> orden{Option1, Option2,  Option3,   Command1,  List1,    Check1,
                                Text5,   Command3, Command5,  Text3,     Text1,    Text2,
                                Text6,   Text7,    Text8,     Text9,     Text10,   Text11,
                                Text12,  Text13,   ListView2, ListView1, Command4, Command2};
    // Links each widget to the one before it, so the list's order is the Tab order; the race boxes
    // follow their place on screen, not their numbers.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    ui::FormBehaviour::install(this);
    // Enter on an entry acts as a double-click does.
    ui::onChosen(List1, d, [this](bool) { List1_DblClick(); });
    // Only the race boxes are stored: the file's kind, the tick and the
    // sheet's name are no typing to lose.
    tecleado_ = new ui::ChangeWatch(Frame2);

    // The load.
    Check1->setChecked(db::fieldOrEmpty(s.rsConfig, u"confcoma"_s).toBool());
    List1->clear();
    resize(ui::twipsToPixels(15000), ui::twipsToPixels(10800));
}

// The namespace has to be written out: inside the class the plain name finds this member, which
// hides the free function.
QString IdatosTormel::coma(const QString& numero) const {
    return otherimport::coma(numero, Check1->isChecked());
}

// The option decides only the file filter here. List1_DblClick looks at the options again when it
// picks the reader.
void IdatosTormel::ArchivoAbrir() {
    fichero_.elegir(s, Option2->isChecked() ? u"Todos los archivos (*.DBF)|*.dbf"_s
                                            : u"Todos los archivos (*.xls)|*.xls;*.xlsx"_s);
}

void IdatosTormel::Command1_Click() {
    List1->clear();
    ArchivoAbrir();
    listarFichero(List1, fichero_);
}

// Starts the reading that matches the checked option. A joint workbook is not read yet: the
// sheet's name is asked for first, and Command3_Click goes on from there.
void IdatosTormel::List1_DblClick() {
    const QListWidgetItem* i = List1->currentItem();
    // Without a current entry or a path there is nothing to open, so a double-click on an empty
    // list does nothing.
    if (!i || fichero_.ruta.isEmpty())
        return;
    wfich = i->text();
    if (Option1->isChecked()) {
        Frame2->show();
        LeerConcursoExcel();
    } else if (Option2->isChecked()) {
        LeerConcursoDBF();
    } else {
        Frame3->show();
        Text5->setFocus();
    }
}

// Reads the named sheet; with an empty name it does nothing and Frame3 stays open for the user to
// type one.
void IdatosTormel::Command3_Click() {
    if (Text5->text().isEmpty())
        return;
    LeerConcursoHojas();
}

// Gives up the joint workbook before it is read. The name "Hoja1" is set only in the constructor,
// so the box is empty when Frame3 is next shown.
void IdatosTormel::Command5_Click() {
    Text5->clear();
    Frame3->hide();
}

// Differs from the free function leerConcursoExcel only in its first letter: the free function
// reads the workbook, this method runs it with the progress bar and shows the result.
void IdatosTormel::LeerConcursoExcel() {
    std::optional<LecturaTormel> l;
    // The reading comes out through `l`, which the callback fills. It is dereferenced only when
    // leerConBarra returns true; after a failed reading it would hold no value.
    if (leerConBarra(s, ProgressBar1, [&](const auto& avance) {
            l = leerConcursoExcel(sheet::Workbook::open(fichero_.ruta), avance);
        }))
        mostrar(*l, false, false);
}

void IdatosTormel::LeerConcursoHojas() {
    std::optional<LecturaTormel> l;
    if (!leerConBarra(s, ProgressBar1, [&](const auto& avance) {
            l = leerConcursoHojas(sheet::Workbook::open(fichero_.ruta), Text5->text(), avance);
        }))
        return;
    // The frames are shown and the lists replaced only after a reading that went well, so a failed
    // one leaves the earlier race on screen.
    Frame2->show();
    Frame4->show();
    mostrar(*l, true, false);
}

// This reader also takes the program's own database, which the workbook readers do not need.
void IdatosTormel::LeerConcursoDBF() {
    std::optional<LecturaTormel> l;
    if (!leerConBarra(s, ProgressBar1, [&](const auto& avance) {
            l = leerConcursoDBF(dbase::Table::open(fichero_.ruta), s.dbPal, avance);
        }))
        return;
    Frame2->show();
    mostrar(*l, false, true);
}

// Replaces the window's contents with one reading. `conClubes` says whether the club list is
// refilled too, and `tabla` goes only into the width of the pigeon list.
void IdatosTormel::mostrar(const LecturaTormel& l, bool conClubes, bool tabla) {
    const CabeceraTormel& c = l.cabecera;
    const std::pair<const std::optional<QString>*, QLineEdit*> cajas[] = {
        {&c.codigo, Text3},  {&c.nombre, Text1},   {&c.fecha, Text2},     {&c.suelta, Text6},
        {&c.dias, Text7},    {&c.amanecer, Text8}, {&c.atardecer, Text9}, {&c.ordenada, Text10},
        {&c.abcisa, Text11}, {&c.ciento, Text12},  {&c.palomas, Text13}};
    for (const auto& [valor, caja] : cajas) {
        // A box whose value the reading lacks keeps its present text; a value that is present but
        // empty is still written. The first star follows the pointer, the second opens the
        // optional.
        if (*valor)
            ponerTexto(caja, **valor);
    }
    // Paints the filled boxes at once, before the list is built.
    repaint();

    ListView1->clearRows();
    // The maximum is at least 1 because QProgressBar takes a range of 0 to 0 as a busy indicator:
    // 250 pigeons give 0 to 250, none gives 0 to 1.
    ProgressBar1->setRange(0, std::max(1, static_cast<int>(l.palomas.size())));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // The rows are gathered first and added in one call, each with the pigeon's `orden` as its
    // key.
    QList<ui::ListView::NewRow> filas;
    filas.reserve(l.palomas.size());
    for (const PalomaTormel& p : l.palomas)
        filas.append({p.orden, p.columnas()});
    ListView1->addRows(filas);
    // The width depends on the row count, so it is set after the rows are in.
    ListView1->setFixedWidth(ui::twipsToPixels(anchoListaTormel(ListView1->rowCount(), tabla)));
    ProgressBar1->setValue(ProgressBar1->maximum());
    ProgressBar1->hide();

    if (conClubes) {
        // Each reading lists its own four clubs, so "Grabar" never stores
        // an earlier workbook's clubs under this race.
        ListView2->clearRows();
        // The row's key is the club code, which the store reads back through ListView::key. Every
        // turn overwrites s.ClubActual, so the last club listed stays current; with no clubs it is
        // left as it was.
        for (const ClubTormel& club : l.clubes) {
            ListView2->addRow(club.codigo, {club.codigo, club.nombre, club.socios, club.palomas});
            s.ClubActual = club.codigo;
        }
    }
    // Must come after the boxes are filled, or the file's own values would count as the user's
    // typing and closing would ask about them.
    tecleado_->watch();
    tecleado_->reset();
    if (ListView1->rowCount() > 0) {
        ListView1->selectRow(ListView1->row(0));
        ListView1->setFocus();
    }
}

// Stores the race as the widgets show it, so corrections typed into the boxes are included. A
// db::Error is not caught here and leaves the method before the cursors are reopened or the button
// is disabled.
void IdatosTormel::GrabarConcursoImportado() {
    // The values follow the field order of ConcursoImportado. Nine of them are plain strings, so
    // two swapped by mistake would still compile and be stored in the wrong fields. Text12 and
    // Text13 are shown but not passed on.
    ConcursoImportado c{Text3->text(),
                        Text1->text(),
                        Text2->text(),
                        Text6->text(),
                        Text7->text(),
                        Text8->text(),
                        Text9->text(),
                        Text10->text(),
                        Text11->text(),
                        Option3->isChecked(),
                        {},
                        {}};
    // Columns 1 to 3 are name, members and pigeons, in the order mostrar wrote them.
    for (int i = 0; i < ListView2->rowCount(); ++i) {
        const QTreeWidgetItem* r = ListView2->row(i);
        c.clubes.append({ui::ListView::key(r), r->text(1), r->text(2), r->text(3)});
    }
    // Each pigeon is rebuilt from its row's texts, so PalomaTormel::deColumnas has to undo exactly
    // what columnas() produced.
    const QList<QStringList> filas = ListView1->rowTexts();
    for (const QStringList& f : filas)
        c.palomas.append(PalomaTormel::deColumnas(f));
    // Only the first character is used, and an empty setting falls back to a slash: "-" gives '-',
    // "" gives '/'. The test also keeps at(0) from reading an empty string.
    const QChar separador = s.SeparadorFecha.isEmpty() ? u'/' : s.SeparadorFecha.at(0);
    std::optional<int> n;
    {
        Ocupado ocupado;
        try {
            n = otherimport::GrabarConcursoImportado(s.dbPal, c, separador);
        } catch (const Rechazo& e) {
            avisar(s, e.mensaje());
            return;
        }
    }
    // No count means the race code was empty and nothing was written. The button stays enabled and
    // the typing still counts as unsaved.
    if (!n)
        return;
    // The shared cursors see the race as stored.
    s.rsConcurso = s.dbPal.openRecordset(u"select * from concurso order by cocodigo"_s);
    s.rsPalclub = s.dbPal.openRecordset(u"select * from palclub order by pcccodigo"_s);
    s.rsColdeta = s.dbPal.openRecordset(u"select * from coldeta order by codigo"_s);
    if (ListView1->rowCount() > 0)
        ListView1->selectLastRow();
    Label3->setText(u"Palomas Importadas :"_s + QString::number(*n));
    Label3->show();
    // Nothing in this class enables the button again, so one opening of the window stores one race
    // at most and a second click cannot repeat it.
    Command4->setEnabled(false);
    tecleado_->reset();
}

// QDialog sends accept, reject and the closing of a visible window through here, so one question
// covers them all. Returning without the base call keeps the window open. Without a dialogs
// service it closes unasked.
void IdatosTormel::done(int r) {
    // Corrections typed into the race boxes and not stored are asked about.
    if (s.services.dialogs && !tecleado_->mayDiscard(*s.services.dialogs))
        return;
    QDialog::done(r);
}

} // namespace otherimport
