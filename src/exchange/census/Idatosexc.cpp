/*
 * Runs the dialog that reads a loft's census from a workbook or a PRN printout, turns its licences
 * into members' competition licences, and stores the rings in the season's database or in a Ferlan
 * database. Control passes from choosing a file to reading it, choosing a licence kind and
 * storing. The widgets carry the state between these steps: the save routines rebuild the rows
 * from ListView1 and take the member from Text14, not from the Censo that was read. The Ferlan
 * path adds a review whose verdict, kept in prep, must be "NO" before Command9 starts the write.
 */
#include "exchange/census/Idatosexc.h"

#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "exchange/census/Ferlan.h"
#include "exchange/census/Idatosex.h"
#include "exchange/importacion/VentanaFichero.h"
#include "exchange/otherimport/Valores.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"

#include <QButtonGroup>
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
using otherimport::avisar;
using otherimport::Ocupado;

namespace census {

namespace {

// Each new button is stored through the pointer given in its pair, so the caller's fields are set
// by this call. The inner pair holds caption and object name. The QButtonGroup belongs to the box
// and is what group() on one of these buttons returns later.
QGroupBox* opciones(QWidget* padre, const QString& titulo, const QString& nombre,
                    const QList<QPair<QRadioButton**, QPair<QString, QString>>>& botones) {
    QGroupBox* g = ui::groupBox(padre, titulo, nombre);
    auto* v = new QVBoxLayout(g);
    auto* grupo = new QButtonGroup(g);
    for (const auto& [b, texto] : botones) {
        *b = ui::radioButton(g, texto.first, texto.second);
        grupo->addButton(*b);
        v->addWidget(*b);
    }
    return g;
}

} // namespace

// The order of construction matters: the tab chain, the autoDefault loop and the signal
// connections use widgets made further up, and the buttons' start states follow their creation.
Idatosexc::Idatosexc(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Importar Censo desde Excel"_s);
    auto* raiz = new QVBoxLayout(this);

    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);
    // The callback reads Text1 when it runs. Text1 is still null at this point and gets its widget
    // from barraEstado further down, so the callback must not run during construction.
    const otherimport::ParteFichero fichero =
        otherimport::parteFichero(s, this, arriba, 3000, [this] { Text1->hide(); });
    Label1 = fichero.Label1;
    List1 = fichero.List1;
    Command4 = fichero.Command4;
    Command1 = fichero.Command1;
    Frame6 =
        opciones(this, u"Tipo de Archivo"_s, u"Frame6"_s,
                 {{&Option6, {u"Excel"_s, u"Option6"_s}}, {&Option7, {u"PRN"_s, u"Option7"_s}}});
    Frame3 = opciones(this, u"C. de Orden  "_s, u"Frame3"_s,
                      {{&Option4, {u"A\u00f1o-Anilla"_s, u"Option4"_s}},
                       {&Option5, {u"Anilla-A\u00f1o"_s, u"Option5"_s}}});
    Frame2 = opciones(this, u"Tipo de Licencia Puesta en Hoja C."_s, u"Frame2"_s,
                      {{&Option1, {u"LicConc"_s, u"Option1"_s}},
                       {&Option2, {u"Regional"_s, u"Option2"_s}},
                       {&Option3, {u"Nacional"_s, u"Option3"_s}}});
    // A group box hands its font down to its children, so the radio buttons are set back to normal
    // weight after the frame is made bold.
    QFont negrita = Frame2->font();
    negrita.setBold(true);
    Frame2->setFont(negrita);
    for (QRadioButton* o : {Option1, Option2, Option3}) {
        QFont f = o->font();
        f.setBold(false);
        o->setFont(f);
    }
    for (QGroupBox* g : {Frame6, Frame3, Frame2})
        arriba->addWidget(g);
    Option6->setChecked(true);
    Option4->setChecked(true);
    // An exclusive group does not let its checked button be unchecked, and Command4_Click has to
    // clear the three. The click handlers below keep to one choice instead.
    Option1->group()->setExclusive(false);

    // The census sheet.
    Frame1 = ui::groupBox(this, QString(), u"Frame1"_s);
    auto* hoja = new QGridLayout(Frame1);
    raiz->addWidget(Frame1);
    // A field takes two grid columns, the label in col and the edit in col + 1, and the label's
    // column stays free when there is no label. Text14, placed with col 6, therefore sits in
    // column 7 under "L.Conc". ancho widens the edit alone.
    const auto caja = [&](const QString& nombre, const QString& etiqueta, int fila, int col,
                          int ancho = 1) {
        QLineEdit* t = ui::lineEdit(Frame1, nombre);
        if (!etiqueta.isEmpty()) {
            QLabel* l = ui::label(Frame1, etiqueta);
            l->setBuddy(t);
            hoja->addWidget(l, fila, col);
        }
        hoja->addWidget(t, fila, col + 1, 1, ancho);
        return t;
    };
    Text2 = caja(u"Text2"_s, u"CENSO DE PALOMAS MENSAJERAS DEL A\u00d1O :"_s, 0, 0, 1);
    hoja->addWidget(ui::label(Frame1, u"L.Conc"_s, u"Label15"_s), 0, 7);
    Text3 = caja(u"Text3"_s, u"Titular 1\u00ba :"_s, 1, 0);
    Text4 = caja(u"Text4"_s, u"DNI:"_s, 1, 2);
    Text5 = caja(u"Text5"_s, u"Licencia :"_s, 1, 4);
    Text14 = caja(u"Text14"_s, QString(), 1, 6);
    Text6 = caja(u"Text6"_s, u"Titular 2\u00ba :"_s, 2, 0);
    Text7 = caja(u"Text7"_s, u"DNI :"_s, 2, 2);
    Text8 = caja(u"Text8"_s, u"Licencia :"_s, 2, 4);
    Text15 = caja(u"Text15"_s, QString(), 2, 6);
    hoja->addWidget(ui::label(Frame1, u"Direcion del Palomar"_s, u"Label9"_s), 3, 0);
    Text9 = caja(u"Text9"_s, u"Calle-Numero"_s, 4, 0, 3);
    Text10 = caja(u"Text10"_s, u"Localidad - Provincia"_s, 4, 4, 3);
    Text11 = caja(u"Text11"_s, u"Cod. Postal"_s, 5, 0);
    Text12 = caja(u"Text12"_s, u"N\u00ba de Palomas Censadas"_s, 5, 2);
    Text13 = caja(u"Text13"_s, u"Fecha de Emision"_s, 5, 4);
    hoja->setColumnStretch(1, 3);
    hoja->setColumnStretch(3, 2);
    hoja->setColumnStretch(5, 2);
    hoja->setColumnStretch(7, 1);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"Orden"_s, 800, Qt::AlignLeft},
                           {u"Pais"_s, 800, Qt::AlignLeft},
                           {u"A\u00f1o"_s, 800, Qt::AlignLeft},
                           {u"Anilla"_s, 1500, Qt::AlignLeft},
                           {u"Sexo"_s, 1200, Qt::AlignLeft},
                           {u"Color"_s, 2500, Qt::AlignLeft}});
    auto* listas = new QHBoxLayout;
    raiz->addLayout(listas, 1);
    listas->addWidget(ListView1, 3);

    // The Ferlan export: the member's club and code there, then the review.
    auto* ferlan = new QVBoxLayout;
    listas->addLayout(ferlan, 2);
    Frame4 = ui::groupBox(this, u"Codgo Club ,Socio Prg Ferlan"_s, u"Frame4"_s);
    auto* codigos = new QGridLayout(Frame4);
    Text16 = ui::lineEdit(Frame4, u"Text16"_s);
    Text16->setMaxLength(4);
    Text17 = ui::lineEdit(Frame4, u"Text17"_s);
    Text17->setMaxLength(3);
    QLabel* Label16 = ui::label(Frame4, u"Club"_s, u"Label16"_s);
    QLabel* Label17 = ui::label(Frame4, u"Socio Ferlan"_s, u"Label17"_s);
    Label16->setBuddy(Text16);
    Label17->setBuddy(Text17);
    Command6 = ui::button(Frame4, u"Aceptar"_s, u"Command6"_s);
    Command7 = ui::button(Frame4, u"Cancelar"_s, u"Command7"_s);
    codigos->addWidget(Label16, 0, 0);
    codigos->addWidget(Text16, 0, 1);
    codigos->addWidget(Label17, 1, 0);
    codigos->addWidget(Text17, 1, 1);
    codigos->addWidget(Command6, 0, 2);
    codigos->addWidget(Command7, 1, 2);
    ferlan->addWidget(Frame4);
    Frame5 = ui::groupBox(this, u"Revision"_s, u"Frame5"_s);
    auto* revision = new QVBoxLayout(Frame5);
    ListView2 = new ui::ListView(Frame5);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setColumns({{u"O"_s, 450, Qt::AlignLeft},
                           {u"Pais"_s, 550, Qt::AlignLeft},
                           {u"Anilla"_s, 1000, Qt::AlignLeft},
                           {u"A\u00f1o"_s, 700, Qt::AlignLeft},
                           {u"Socio"_s, 600, Qt::AlignLeft},
                           {u"Nombre"_s, 2000, Qt::AlignLeft},
                           {u"Rep"_s, 500, Qt::AlignLeft}});
    Command9 = ui::button(Frame5, u"Grabar"_s, u"Command9"_s);
    revision->addWidget(ListView2, 1);
    revision->addWidget(Command9, 0, Qt::AlignRight);
    ferlan->addWidget(Frame5, 1);
    ferlan->addStretch(0);
    // Frame4 appears through Command5_Click, and Frame5 when the codes in Frame4 are accepted with
    // Command6.
    Frame4->hide();
    Frame5->hide();

    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    const importacion::BarraEstado barra = importacion::barraEstado(this, pie);
    ProgressBar1 = barra.ProgressBar1;
    Text1 = barra.Text1;
    Command3 = ui::button(this, u"&Grabar en Tirsel"_s, u"Command3"_s);
    Command5 = ui::button(this, u"Grabar en  Ferlan"_s, u"Command5"_s);
    Command8 = ui::button(this, u"Grabar en Tipescom"_s, u"Command8"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    for (QPushButton* b : {Command3, Command5, Command8, Command2})
        pie->addWidget(b);
    // BuscarTitulares shows Command5 for a member with a matching clock code and enables Command3
    // once there is a holder to store for. Frame2 waits for mostrar(), since a licence kind means
    // nothing without a census.
    Command5->hide();
    Command3->setEnabled(false);
    Command8->setEnabled(false);
    Frame2->setEnabled(false);

    ui::Dialogs* d = s.services.dialogs;
    // Push buttons in a QDialog are autoDefault, so Enter in a text field would press one of them.
    // findChildren sees just the buttons that exist by now, so a new button must be created above
    // this loop.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    ui::onClicked(Command4, d, [this] { Command4_Click(); });
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command3, d, [this] { GrabarCenso(); });
    ui::onClicked(Command5, d, [this] { Command5_Click(); });
    // The frame is shown before the review fills and focuses the list inside it, and it stays up
    // when the review stops early.
    ui::onClicked(Command6, d, [this] {
        Frame5->show();
        RevisarCensoFerlan();
    });
    ui::onClicked(Command7, d, [this] { Frame4->hide(); });
    ui::onClicked(Command9, d, [this] { Command9_Click(); });
    ui::onClicked(Command2, d, [this] { otherimport::salirAImportar(s, this); });
    for (QRadioButton* o : {Option4, Option5})
        ui::onClicked(o, d, [this] { Orden_Click(); });
    // With exclusivity off, a click on a checked button unchecks it. The loop sets the clicked one
    // again, so a second click repeats the search instead of leaving no kind chosen.
    for (QRadioButton* o : {Option1, Option2, Option3})
        ui::onClicked(o, d, [this, o] {
            // One licence kind at a time; "Buscar" clears them all.
            for (QRadioButton* otra : {Option1, Option2, Option3})
                otra->setChecked(otra == o);
            BuscarTitulares(o);
        });

    const QList<QWidget*> orden{
        List1,    Command4, Command1,  Option6,  Option7,  Option4,  Option5,   Option1, Option2,
        Option3,  Text2,    Text3,     Text4,    Text5,    Text14,   Text6,     Text7,   Text8,
        Text15,   Text9,    Text10,    Text11,   Text12,   Text13,   ListView1, Text16,  Text17,
        Command6, Command7, ListView2, Command9, Command3, Command5, Command8,  Command2};
    // Each widget is chained to the one before it in the list, so a new control needs its place in
    // orden to be reached in sequence.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    ui::FormBehaviour::install(this);

    // The load.
    if (s.services.status)
        s.services.status->show(u"Importa Censo desde Hoja de Calculo de la Federaci\u00f3n    "_s);
    // TipesCom (tipedos neither "S" nor empty) shows the button only with its database's path.
    if (s.rsConfig.isOpen() && !s.rsConfig.eof()) {
        const QString tipedos = db::textOrEmpty(s.rsConfig, u"tipedos"_s);
        // For example, tipedos "T" with a rutat of blanks hides the button, while "T" with a path,
        // "S" or an empty tipedos leaves it as it is.
        if (tipedos != u"S"_s && !tipedos.isEmpty() &&
            db::textOrEmpty(s.rsConfig, u"rutat"_s).trimmed().isEmpty())
            Command8->hide();
    }
    resize(ui::twipsToPixels(14000), ui::twipsToPixels(10500));
}

// Only the choice is kept in fichero_; the file is read later, by Command1. The filter follows
// Option6 at this moment, and Command1_Click looks at Option6 again to pick the reader.
void Idatosexc::ArchivoAbrir() {
    fichero_.elegir(s, Option6->isChecked() ? u"Todos los archivos (*.xls)|*.xls;*.xlsx"_s
                                            : u"Todos los archivos (*.PRN)|*.PRN"_s);
}

// The window is emptied before the file dialog opens, so no row or holder of the earlier census is
// left to be stored under the new file's path, even if the user cancels.
void Idatosexc::Command4_Click() {
    for (QLineEdit* t : {Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11,
                         Text12, Text13, Text14, Text15})
        t->clear();
    Text1->hide();
    for (QRadioButton* o : {Option1, Option2, Option3})
        o->setChecked(false);
    ListView1->clearRows();
    // With the flag off, a click on Option4 or Option5 does not read the newly chosen file before
    // Command1 is pressed.
    libroLeido_ = false;
    Command1->hide();
    Command5->hide();
    // Nothing to store until a census is read and its licence kind chosen.
    Command3->setEnabled(false);
    ArchivoAbrir();
    otherimport::listarFichero(List1, fichero_);
}

// The holders found for the earlier census are dropped here because mostrar() does not touch
// Text14 and Text15.
void Idatosexc::Command1_Click() {
    Text14->clear();
    Text15->clear();
    if (Option6->isChecked())
        LeerCensoExcel();
    else
        LeerCensoTexto();
}

// The order is applied while the workbook is read, not to the rows on screen, so a change reads
// the file again. That clears the holders and mostrar() disables Command3, so a licence kind has
// to be clicked again before saving.
void Idatosexc::Orden_Click() {
    // The order only re-reads a workbook this window has read.
    if (!libroLeido_ || !Option6->isChecked())
        return;
    Text14->clear();
    Text15->clear();
    LeerCensoExcel();
}

// Both readers end here on success. Saving is switched off again because the holders of this
// census are not yet looked up; BuscarTitulares switches it on.
void Idatosexc::mostrar(const Censo& c) {
    const QList<QPair<QLineEdit*, QString>> cajas{
        {Text2, c.ano},        {Text3, c.titular1},      {Text4, c.dni1},      {Text5, c.licencia1},
        {Text6, c.titular2},   {Text7, c.dni2},          {Text8, c.licencia2}, {Text9, c.calle},
        {Text10, c.localidad}, {Text11, c.codigoPostal}, {Text12, c.palomas},  {Text13, c.fecha}};
    for (const auto& [caja, valor] : cajas)
        otherimport::ponerTexto(caja, valor);
    ListView1->clearRows();
    QList<ui::ListView::NewRow> filas;
    // The order number serves as row key and as first cell, followed by the cells of columnas().
    // filas() reads the rows back by this same layout, so the two must change together.
    for (const FilaCenso& f : c.filas)
        filas.append(
            {QString::number(f.orden), QStringList{QString::number(f.orden)} + f.columnas()});
    ListView1->addRows(filas);
    Command3->setEnabled(false);
    Frame2->setEnabled(true);
    if (ListView1->rowCount() > 0)
        ListView1->setFocus();
}

// A refusal is reported inside the callback and leaves c empty, so the census shown before stays
// on screen and libroLeido_ keeps its value. Other exceptions pass through to the caller.
void Idatosexc::LeerCensoExcel() {
    std::optional<Censo> c;
    const bool leido = otherimport::leerConBarra(s, ProgressBar1, [&](const Avance& avance) {
        try {
            // The census:: prefix is needed: inside the class the plain name finds the member
            // function, which hides the free one. The second argument is true for the year-ring
            // order of Option4.
            c = census::LeerCensoExcel(sheet::Workbook::open(fichero_.ruta), Option4->isChecked(),
                                       avance);
        } catch (const otherimport::Rechazo& e) {
            avisar(s, e.mensaje());
        }
    });
    if (!leido || !c)
        return;
    libroLeido_ = true;
    mostrar(*c);
    Text1->setText(u"Proceso Terminado"_s);
    Text1->show();
}

void Idatosexc::LeerCensoTexto() {
    const std::optional<Censo> c = leerImpreso(s, fichero_.ruta, CuentaTexto::ImportarCenso);
    if (!c)
        return;
    // A printout has no order to choose, so Orden_Click must ignore it, and GrabarCenso reports
    // its left-out lines as coming from a printout.
    libroLeido_ = false;
    mostrar(*c);
    Command1->hide();
}

// Looks up the licences printed in Text5 and Text8 in the column of the chosen kind and puts the
// members' competition licences in Text14 and Text15. With Option2 and " 123 " in Text5, it
// searches licreg for "123" and shows that member's slicencia.
void Idatosexc::BuscarTitulares(QRadioButton* opcion) {
    struct Tipo {
        QRadioButton* opcion;
        QString campo, mensaje;
    };
    const QList<Tipo> tipos{
        {Option1, u"slicencia"_s, u"No existen Socio Grabado con esta Licencia de Concurso"_s},
        {Option2, u"licreg"_s,
         u"No existen Socio con las licencias de Concursos asociadas a esta Licencia Regional"_s},
        {Option3, u"licnac"_s,
         u"No existen Socio con las licencias de Concursos asociadas a esta Licencia Nacional"_s}};
    // opcion must be one of the three buttons in the table, since the search result is
    // dereferenced directly.
    const Tipo& tipo = *std::find_if(tipos.begin(), tipos.end(),
                                     [&](const Tipo& t) { return t.opcion == opcion; });
    Text14->clear();
    Text15->clear();
    licen1 = Text5->text().trimmed();
    licen2 = Text8->text().trimmed();
    const auto buscar = [&](const QString& licencia) {
        // arg() puts the column name in both %1 places; it comes from the table above, never from
        // the user. The licence itself is bound as a value.
        db::Reader r = s.dbPal.read(
            u"select slicencia, reloj from socios where trim(%1) = ? order by %1"_s.arg(tipo.campo),
            {licencia});
        return r.next() ? std::optional(std::pair(r.text(0), r.text(1))) : std::nullopt;
    };
    // With the national kind, a "T" in either licence stops the search for both holders and asks
    // for the competition licence instead.
    if (opcion == Option3 && (licen1 == u"T"_s || licen2 == u"T"_s)) {
        s.services.dialogs->aviso(u"Ponga la Licencia de Concurso en las licencias , Por Favor"_s);
    } else {
        if (opcion != Option3 || !licen1.isEmpty()) {
            if (const auto m = buscar(licen1))
                Text14->setText(m->first);
        }
        if (!licen2.isEmpty()) {
            if (const auto m = buscar(licen2))
                Text15->setText(m->first);
        }
        // A printed second holder must be found too. With Text8 "456" unknown, the notice appears
        // even though Text14 was filled, yet saving is still enabled below because it depends on
        // the first holder.
        const bool dos = !Text8->text().isEmpty();
        if ((dos && (Text14->text().isEmpty() || Text15->text().isEmpty())) ||
            (!dos && Text14->text().isEmpty()))
            s.services.dialogs->aviso(tipo.mensaje);
    }
    if (ListView1->rowCount() > 0 && !Text14->text().trimmed().isEmpty()) {
        db::Reader r = s.dbPal.read(u"select reloj from socios where slicencia = ?"_s,
                                    {Text14->text().trimmed()});
        if (r.next())
            Command5->setVisible(r.text(0).startsWith(u'U'));
    }
    // Saving needs a first holder and at least one row; the second holder is optional.
    const bool puede = !Text14->text().isEmpty() && ListView1->rowCount() > 0;
    Command3->setEnabled(puede);
    if (puede)
        ListView1->setFocus();
}

// Reverses the layout made by mostrar(): the first cell gives the order and the rest go to
// deColumnas. A first cell that is not a number gives order 0.
QList<FilaCenso> Idatosexc::filas() const {
    QList<FilaCenso> f;
    for (const QStringList& t : ListView1->rowTexts())
        f.append(FilaCenso::deColumnas(t.value(0).trimmed().toInt(), t.mid(1)));
    return f;
}

// The three buttons can all be unchecked, so the save and review routines ask here first. The
// notice is given here, and callers just return on false.
bool Idatosexc::licenciaElegida() {
    if (Option1->isChecked() || Option2->isChecked() || Option3->isChecked())
        return true;
    s.services.dialogs->aviso(u"Selecione el Tipo de Licencia que tiene la Hoja de Calculo"_s);
    return false;
}

// Stores the listed rings for the member in Text14 and the optional second one in Text15. Rings
// held by other members are asked about first; answering no does not cancel the save, it passes
// tomarAjenas as false.
void Idatosexc::GrabarCenso() {
    if (!licenciaElegida())
        return;
    // Command3 can still be enabled when a reread cleared Text14 and then failed; the empty code
    // ends the save here.
    if (Text14->text().isEmpty())
        return;
    // BuscarTitulares left the printed licences in these fields. From here on they hold the
    // competition licences found for them.
    licen1 = Text14->text().trimmed();
    licen2 = Text15->text().trimmed();
    const QList<FilaCenso> lista = filas();
    bool tomarAjenas = false;
    std::optional<census::CensoGrabado> guardadas;
    try {
        const QStringList ajenas = anillasDeOtros(s.dbPal, lista, licen1);
        if (!ajenas.isEmpty())
            tomarAjenas =
                s.services.dialogs->destructive(
                    u"Estas anillas son de otro socio: %1. \u00bfDesea pasarlas a este socio?"_s
                        .arg(ajenas.join(u", "_s)),
                    ui::Icon::Question, u"Atenci\u00f3n"_s) == ui::Answer::Yes;
        // Created after the question, so the user does not answer under the busy state, and
        // destroyed on leaving the try block, before a handler shows its notice.
        Ocupado ocupado;
        ProgressBar1->setRange(0, static_cast<int>(lista.size()));
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        guardadas = census::GrabarCenso(s.dbPal, lista, fichero_.ruta, licen1, licen2,
                                        s.SeparadorFecha, tomarAjenas);
        ProgressBar1->setValue(static_cast<int>(lista.size()));
    } catch (const otherimport::Rechazo& e) {
        ProgressBar1->hide();
        Command3->setEnabled(false);
        avisar(s, e.mensaje());
        return;
    } catch (...) {
        // Hides the bar and passes the error on, so an unexpected failure does not leave it on
        // screen.
        ProgressBar1->hide();
        throw;
    }
    ProgressBar1->hide();
    Command3->setEnabled(false);
    ListView1->selectLastRow();
    // guardadas holds a value here, since both handlers leave the method. libroLeido_ decides
    // which kind of source the left-out lines are described for.
    Text1->setText(u"Censo Grabado; %1 Palomas"_s.arg(guardadas->palomas) +
                   lineasSinAnilla(*guardadas, lista, fichero_.ruta,
                                   libroLeido_ ? census::Origen::Libro : census::Origen::Impreso));
    Text1->show();
}

namespace {

const QString kSinRuta = u"Debes de grabar la ruta dela Base de Datos del Programa de Ferlan "
                         u"(Palomas) en Mantenimiento-Relojes-Deroru"_s;

// The Ferlan database's file on this machine; db::Error naming it when it
// is not there.
QString ficheroFerlan(ProgramState& s, const QString& rutau) {
    // An empty result means the stored path leads to no file here. The message names the stored
    // path, which is the one the user can correct.
    const QString local = s.files().resolve(rutau);
    if (local.isEmpty())
        throw db::Error(db::Error::FileNotFound,
                        u"No se encuentra la base de datos de Ferlan '%1'."_s.arg(rutau));
    return local;
}

} // namespace

// Opens the Ferlan panel with the member's club and code filled in, to be confirmed with Command6.
// The member is read again by Text14, and the panel is hidden if it is not found.
void Idatosexc::Command5_Click() {
    Text16->clear();
    Text17->clear();
    const std::optional<SocioCenso> m = socioCenso(s.dbPal, Text14->text());
    if (!m) {
        Frame4->hide();
        return;
    }
    // Compared in upper case, so a code starting with "u" passes too. An empty clock code gives an
    // empty first letter and is turned down.
    if (m->reloj.left(1).toUpper() != u"U"_s) {
        s.services.dialogs->aviso(u" El socio no posee un reloj Deroru y no se  puede grabar en el "
                                  u"Programa de Ferlan,Revise la Ficha del Socio"_s);
        return;
    }
    Frame4->show();
    Text16->setFocus();
    // setMaxLength also cuts text set from code: Text16 keeps 4 characters and Text17 keeps 3, so
    // "12345" would become "123" in Text17. The path is then looked up with what Text16 kept.
    Text16->setText(m->club.trimmed());
    Text17->setText(m->licenciaReloj.trimmed());
    // Another club's path never stays for this one.
    rutau = rutaFerlan(s.dbReloj, Text16->text());
    if (rutau.isEmpty())
        s.services.dialogs->aviso(kSinRuta);
}

void Idatosexc::RevisarCensoFerlan() {
    if (!licenciaElegida())
        return;
    ListView2->show();
    ListView2->clearRows();
    // Cleared before the checks below, so a review that stops or fails after this point leaves no
    // verdict and Command9_Click refuses to store.
    prep.clear();
    if (Text14->text().isEmpty())
        return;
    if (rutau.isEmpty()) {
        s.services.dialogs->aviso(kSinRuta);
        return;
    }
    licen1 = Text14->text().trimmed();
    std::optional<Revision> r;
    {
        // The block closes the Ferlan database and ends the busy state before any notice is shown.
        // Read-only mode is enough, since the review just compares.
        Ocupado ocupado;
        db::Database ferlan =
            db::Database::open(ficheroFerlan(s, rutau), db::Database::Mode::ReadOnly);
        r = census::RevisarCensoFerlan(ferlan, s.dbPal, filas(), licen1, Text17->text());
    }
    Command3->setEnabled(false);
    clubu = r->club;
    if (!r->socioExiste) {
        s.services.dialogs->aviso(u"No existe este socio darlo primero de Alta"_s);
        return;
    }
    QList<ui::ListView::NewRow> lineas;
    for (const LineaRevision& l : r->lineas) {
        const QString orden = QString::number(l.orden);
        lineas.append({orden, QStringList{orden + u' '} + l.columnas()});
    }
    ListView2->addRows(lineas);
    prep = r->marcada ? u"SI"_s : u"NO"_s;
    ListView2->setFocus();
}

// Anything but "NO" stops here, so an empty verdict is refused like "SI". Hiding Frame5 takes
// Command9 with it, and the user has to go through Command6 and a new review.
void Idatosexc::Command9_Click() {
    if (prep != u"NO"_s) {
        s.services.dialogs->aviso(
            u"Este socio Tiene palomas que ya estan Grabadas a nombre de otro "
            u"Socio ,Corrijelas"_s);
        Frame5->hide();
        return;
    }
    GrabarCensoFerlan();
}

// The refusals come first and base->grabar is the one call that writes. The plan is worked out
// from the database again instead of reusing the review, so changes made since then count.
void Idatosexc::GrabarCensoFerlan() {
    if (!licenciaElegida() || Text14->text().isEmpty())
        return;
    if (rutau.isEmpty()) {
        s.services.dialogs->aviso(kSinRuta);
        return;
    }
    licen1 = Text14->text().trimmed();
    const QString socio = Text17->text().trimmed();
    const QString local = ficheroFerlan(s, rutau);
    const std::unique_ptr<vendor::BaseFerlan> base =
        vendor::abrirBaseFerlan(local, s.settings().text(Setting::ClaveBaseFerlan));
    // Tested before the plan and the question, so the user is not asked about deleting pigeons in
    // a database that cannot be written.
    if (!base->escribible()) {
        s.services.dialogs->aviso(soloLecturaFerlan(rutau));
        return;
    }
    PlanFerlan plan;
    {
        // The reading handle goes out of scope with this block, before base->grabar writes to the
        // same file.
        Ocupado ocupado;
        db::Database lectura = db::Database::open(local, db::Database::Mode::ReadOnly);
        plan = planFerlan(lectura, s.dbPal, filas(), licen1, socio);
    }
    if (!plan.rechazo.isEmpty()) {
        s.services.dialogs->aviso(plan.rechazo);
        return;
    }
    // Deletion needs an explicit yes. If the member has 12 pigeons and the answer is no, the
    // census is added beside them, unless one of its rings is already among the 12.
    bool borrar = false;
    if (plan.palomasSocio > 0)
        borrar = s.services.dialogs->destructive(
                     u"\u00bfExisten %1 Palomas Desea Borrar Todas las Palomas del Socio?"_s.arg(
                         plan.palomasSocio),
                     ui::Icon::Question, u"Atenci\u00f3n"_s) == ui::Answer::Yes;
    // The member's own pigeons kept: a census ring among them is refused
    // before anything is written.
    if (!borrar && !plan.suyas.isEmpty()) {
        s.services.dialogs->aviso(u"Esta Paloma esta Grabada en el socio "_s + socio);
        return;
    }
    std::optional<QString> ocupada;
    {
        Ocupado ocupado;
        // Deletion and new rows go in a single call, so this method has no step between them that
        // could fail. A returned value names the member who already holds a ring and ends the
        // save; no value means it was stored.
        ocupada = base->grabar(socio, borrar, plan.filas);
    }
    if (ocupada) {
        s.services.dialogs->aviso(u"Esta Paloma esta Grabada en el socio "_s + *ocupada);
        return;
    }
    Command3->setEnabled(false);
    Text1->setText(u"Censo Grabado; %1 Palomas"_s.arg(plan.filas.size()));
    Text1->show();
}

} // namespace census
