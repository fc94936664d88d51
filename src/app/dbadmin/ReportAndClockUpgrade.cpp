#include "app/dbadmin/ReportAndClockUpgrade.h"

#include "app/dbadmin/SchemaPass.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

// The file as the Datos folder lists it, or empty text.
QString listed(ProgramState& state, const QString& name) {
    const QStringList found = state.files().list(state.RutaDatos, name);
    return found.isEmpty() ? QString() : found.first();
}

QList<db::Field> facturaFields() {
    QList<db::Field> f = {textField(u"club"_s, 4),        textField(u"nclub"_s, 50),
                          textField(u"fede"_s, 50),       textField(u"Fact"_s, 20),
                          textField(u"NifF"_s, 10),       textField(u"callef"_s, 30),
                          textField(u"Poblacionf"_s, 30), textField(u"provinciaf"_s, 30),
                          textField(u"codpostalf"_s, 5),  textField(u"Nifc"_s, 10),
                          textField(u"callec"_s, 30),     textField(u"Poblacionc"_s, 30),
                          textField(u"provinciac"_s, 30), textField(u"codpostalc"_s, 5)};
    // Counts, unit prices and amounts, all staged as the text printed.
    for (const char16_t* name :
         {u"tlna",   u"lna",     u"tlnj",     u"lnj",  u"tlni",   u"lni",    u"tlra",   u"lra",
          u"tlrj",   u"lrj",     u"tlri",     u"lri",  u"cuotan", u"cuotar", u"seguro", u"cseguro",
          u"anilla", u"canilla", u"ccanilla", u"bimp", u"iva",    u"total"}) {
        f << textField(QString::fromUtf16(name), 15);
    }
    return f;
}

struct Widening {
    QStringView table;
    QStringView column;   // as the probe asks
    QStringView expected; // stored name the widening acts on
    int oldWidth;
    QStringView statement;
};

// The staging tables' ring columns, the basketing forms' modality word
// ("ENTRENAMIENTO"), a race row's whole chip code and a distance listed unrounded.
constexpr Widening kWidenings[] = {
    {u"clasifg", u"anilla", u"anilla", 10, u"ALTER TABLE clasifg alter COLUMN anilla text(15) "},
    {u"aspalob", u"anilla", u"anilla", 10, u"ALTER TABLE aspalob alter COLUMN anilla text(15) "},
    {u"coldeta", u"anilla", u"anilla", 10, u"ALTER TABLE coldeta alter COLUMN anilla text(15) "},
    // A venue race's staged rows keep their basketing date, ten characters.
    {u"coldeta", u"carre", u"carre", 2, u"ALTER TABLE coldeta alter COLUMN carre text(10) "},
    {u"datosconc", u"Anilla", u"Anilla", 12,
     u"ALTER TABLE datosconc alter COLUMN anilla text(15) "},
    {u"enceste", u"Anilla", u"Anilla", 12, u"ALTER TABLE enceste alter COLUMN Anilla text(15) "},
    {u"informe", u"Anilla", u"Anilla", 10, u"ALTER TABLE informe alter COLUMN Anilla text(15) "},
    // clasifg written by older releases with a capital A.
    {u"clasifg", u"Anilla", u"Anilla", 10, u"ALTER TABLE clasifg alter COLUMN Anilla text(15) "},
    {u"pclasif1", u"Anilla", u"anilla", 10, u"ALTER TABLE pclasif1 alter COLUMN Anilla text(15) "},
    {u"pedigri", u"Anilla", u"Anilla", 12, u"ALTER TABLE pedigri alter COLUMN Anilla text(15) "},
    {u"enceste", u"modalidad", u"modalidad", 12,
     u"ALTER TABLE enceste alter COLUMN modalidad text(15) "},
    {u"enceste", u"rosor", u"rosor", 15, u"ALTER TABLE enceste alter COLUMN rosor text(20) "},
    // A loft distance as number text: fifteen digits and the decimal comma.
    {u"socio", u"dist", u"dist", 15, u"ALTER TABLE socio alter COLUMN dist text(20) "},
    // The members who flew: the electoral census's title is 57 characters.
    {u"svuelan", u"tipo", u"tipo", 50, u"ALTER TABLE svuelan alter COLUMN tipo text(70) "},
};

} // namespace

void CrearTablasReloj(ProgramState& state) {
    const QString file = listed(state, u"Reloj.mdb"_s);
    if (file.isEmpty()) {
        return;
    }
    SchemaPass pass(state, file);
    if (pass.unchangedSinceLastRun(u"reloj"_s)) {
        return;
    }
    pass.createWhenMissing(u"rderoru"_s, {textField(u"club"_s, 4), textField(u"rutau"_s, 150)});
    pass.createWhenMissing(u"rtipec"_s, {textField(u"club"_s, 4), textField(u"rutatc"_s, 150)});
}

void CrearTablaFactura(ProgramState& state) {
    const QString file = listed(state, u"Informe.mdb"_s);
    if (file.isEmpty()) {
        return;
    }
    SchemaPass pass(state, file);
    if (pass.unchangedSinceLastRun(u"factura"_s)) {
        return;
    }
    pass.createWhenMissing(u"factura"_s, facturaFields());
}

void ActualizarInforme(ProgramState& state) {
    const QString file = listed(state, u"Informe.mdb"_s);
    if (file.isEmpty()) {
        return;
    }
    SchemaPass pass(state, file);
    if (pass.unchangedSinceLastRun(u"informe"_s)) {
        return;
    }
    for (const Widening& w : kWidenings) {
        if (pass.tableGuard(w.table.toString())) {
            pass.widenWhenAtOldWidth(w.table.toString(), w.column.toString(), w.expected.toString(),
                                     w.oldWidth, w.statement.toString(), NameTest::Exact);
        }
    }
    // The ace-pigeon ranking's mean speed is ordered as a number. Its rows
    // are scratch: emptied first, so no text is carried into the number.
    if (pass.tableGuard(u"aspalob"_s) && pass.isOpen()) {
        const db::TableDef def = pass.database().tableDef(u"aspalob"_s);
        if (def.hasField(u"veloc"_s) && def.field(u"veloc"_s).type == db::FieldType::Text &&
            pass.execute(u"DELETE FROM aspalob"_s)) {
            pass.execute(u"ALTER TABLE aspalob alter COLUMN veloc double "_s);
        }
    }
    if (pass.tableGuard(u"socio"_s)) {
        pass.addWhenMissing(u"socio"_s, u"Registro"_s,
                            u"ALTER TABLE Socio ADD COLUMN Registro text(25) "_s);
        // The member's fourth and fifth groups hold two characters.
        pass.addOrWiden(u"socio"_s, u"ZS4"_s, 1, u"ALTER TABLE socio alter COLUMN ZS4 text(2) "_s,
                        u"ALTER TABLE Socio ADD COLUMN ZS4 text(2) "_s);
        pass.addOrWiden(u"socio"_s, u"ZS5"_s, 1, u"ALTER TABLE socio alter COLUMN ZS5 text(2) "_s,
                        u"ALTER TABLE Socio ADD COLUMN ZS5 text(2) "_s);
    }
}

} // namespace dbadmin
