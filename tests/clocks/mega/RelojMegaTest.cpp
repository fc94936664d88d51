/*
 * Sends read requests through leerRelojMega to a simulated clock library and checks the messages,
 * the failure, the race read and the folder its file ends in. SetUp writes a race file with one
 * ring and gives its path to the simulator as race 7; leer then runs a request, and the library's
 * call log shows which steps were taken. The cases of a missing or unreadable file use a library
 * that reports success without delivering the race.
 */
#include "clocks/mega/RelojMega.h"

#include "platform/fs/Files.h"
#include "platform/vendor/Mega.h"
#include "tests/clocks/mega/ArchivosMega.h"
#include "tests/support/Temporada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace pruebas_mega;
using relojes::CarreraMega;
using relojes::LecturaRelojMega;

namespace {

const QString kSinComunicacion = u"Error al abrir la comunicación con el reloj"_s;
const QString kNombre = u"R1  12307.txt"_s; // the race code as shown, blanks and all

// A library that answers yes to everything and writes no file, or one
// that cannot be read at `ilegible`.
class RelojMudo final : public vendor::MegaLibrary {
public:
    quint8 openMega(const QByteArray&, quint8, const QByteArray&) override {
        llamadas << u"openMega"_s;
        return 1;
    }
    quint8 readMega(qint16, qint16) override {
        llamadas << u"readMega"_s;
        // With ilegible empty the call reports success and leaves no file. Otherwise the file
        // exists but its owner may only write it, so opening it for reading fails wherever
        // permissions are enforced.
        if (!ilegible.isEmpty()) {
            escribir(ilegible, {u"x"_s});
            QFile(ilegible).setPermissions(QFileDevice::WriteOwner);
        }
        return 1;
    }
    quint8 closeMega() override {
        llamadas << u"closeMega"_s;
        return 1;
    }
    QStringList llamadas;
    QString ilegible;
};

// Member 100's clock (licence 123) on port 3; its race 7 is a fixture file.
class RelojMega : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        carrera_ = programFolder() + u"/clock-race-7.txt"_s;
        escribirCarrera(u"123"_s);
        // The simulator goes by the path when it is read, so a test can rewrite carrera_ after
        // this and the next read delivers the new text.
        reloj_.carrera(7, carrera_);
    }
    void escribirCarrera(const QString& licencia) {
        escribir(carrera_, {cabeceraCarrera(licencia, u"GARCIA"_s, u"1205"_s, u"1405"_s),
                            lineaCarrera(u"ES0900012"_s, u"12"_s, u"140530"_s)});
    }
    // The file name is put together from these values: "R1  " + "123" + "07" gives "R1
    // 12307.txt", and text6 "09" gives "R1  12309.txt".
    relojes::PeticionMega peticion(const QString& text6 = u"07"_s) const {
        return {programFolder(), u"3"_s, u"R1  "_s, u"123"_s, text6, u"12/05/24"_s};
    }
    LecturaRelojMega leer(vendor::MegaLibrary& reloj, const relojes::PeticionMega& p) {
        return relojes::leerRelojMega(reloj, state().files(), state().dbPal, p);
    }
    bool enPrograma() const { return QFile::exists(programFolder() + u"/"_s + kNombre); }
    // The folder drops the blanks that follow R1; the file name keeps them.
    bool enCarpeta() const { return QFile::exists(programFolder() + u"/Mega/R1/"_s + kNombre); }

    QString carrera_;
    vendor::SimuladorMega reloj_{programFolder(), "3"};
};

TEST_F(RelojMega, TheClockWritesTheRaceFileThatIsKeptInTheRaceFolderAndRead) {
    // An earlier copy of the same race is replaced.
    QDir(programFolder()).mkpath(u"Mega/R1"_s);
    escribir(programFolder() + u"/Mega/R1/"_s + kNombre, {u"old"_s});
    // The clock leaves its file read-only: it goes all the same.
    QFile(carrera_).setPermissions(QFileDevice::ReadOwner);

    const LecturaRelojMega r = leer(reloj_, peticion());
    EXPECT_EQ(reloj_.llamadas(),
              (QStringList{u"openMega 3 0 R1  12307.txt"_s, u"readMega 7 1"_s, u"closeMega"_s}));
    EXPECT_TRUE(r.mensajes.isEmpty()) << r.mensajes.join(u'|').toStdString();
    EXPECT_FALSE(r.fallo);
    ASSERT_TRUE(r.carrera);
    EXPECT_EQ(r.carrera->fin, CarreraMega::Fin::Leida);
    ASSERT_EQ(r.carrera->filas.size(), 1);
    // "ES0900012" loses its country letters and gets a dash after the two year digits.
    EXPECT_EQ(r.carrera->filas[0].anilla, u"09-00012"_s);
    EXPECT_FALSE(enPrograma());
    ASSERT_TRUE(enCarpeta());
    EXPECT_EQ(text::readLines(programFolder() + u"/Mega/R1/"_s + kNombre).size(), 2);
}

TEST_F(RelojMega, AnotherMembersClockIsRefusedAndItsFileLeavesTheProgramFolder) {
    escribirCarrera(u"555"_s);
    const LecturaRelojMega r = leer(reloj_, peticion());
    EXPECT_EQ(r.mensajes, (QStringList{u"El Reloj no es de ese socio,Pon el correcto"_s}));
    // A refused race is still present, only without rows, so the presence of carrera does not mean
    // that it was accepted.
    ASSERT_TRUE(r.carrera);
    EXPECT_TRUE(r.carrera->filas.isEmpty());
    EXPECT_FALSE(enPrograma());
    EXPECT_TRUE(enCarpeta());
}

TEST_F(RelojMega, TheClockNotAnsweringOrNotWritingItsFile) {
    // Race 9 is not in the clock: readMega fails; a stale file of the name goes.
    escribir(programFolder() + u"/R1  12309.txt"_s, {u"stale"_s});
    LecturaRelojMega r = leer(reloj_, peticion(u"09"_s));
    EXPECT_EQ(r.mensajes, QStringList{kSinComunicacion});
    EXPECT_FALSE(r.carrera);
    EXPECT_FALSE(QFile::exists(programFolder() + u"/R1  12309.txt"_s));
    EXPECT_EQ(reloj_.llamadas().last(), u"closeMega"_s);

    // No clock on the port: the same message, nothing read.
    vendor::SimuladorMega otroPuerto(programFolder(), "4");
    r = leer(otroPuerto, peticion());
    EXPECT_EQ(r.mensajes, QStringList{kSinComunicacion});
    // The one call is the open that failed: a port that did not open is neither read nor closed.
    EXPECT_EQ(otroPuerto.llamadas().size(), 1);

    // The clock answers but leaves no file: closed once more.
    RelojMudo mudo;
    r = leer(mudo, peticion());
    EXPECT_EQ(r.mensajes,
              QStringList{u"Error al generar el archivo con los datos de la carrera"_s});
    EXPECT_EQ(mudo.llamadas,
              (QStringList{u"openMega"_s, u"readMega"_s, u"closeMega"_s, u"closeMega"_s}));
    // A file that was never written gives a message only; fallo is kept for a file that is there
    // and cannot be read, and for a bad race number.
    EXPECT_FALSE(r.fallo);
}

TEST_F(RelojMega, ARaceNumberThatIsNoNumberIsAFailureAndContactsNoClock) {
    RelojMudo mudo;
    const LecturaRelojMega r = leer(mudo, peticion(u"ab"_s));
    ASSERT_TRUE(r.fallo);
    EXPECT_EQ(r.fallo->numero, 13);
    EXPECT_TRUE(mudo.llamadas.isEmpty());
}

TEST_F(RelojMega, AFileThatCannotBeReadIsAFailureAndStaysToBeLookedAt) {
    const QString prueba = programFolder() + u"/prueba.txt"_s;
    escribir(prueba, {u"x"_s});
    QFile(prueba).setPermissions(QFileDevice::WriteOwner);
    // Some accounts, root for one, read files whatever their permissions. The failure expected
    // below could not arise there, so the test is skipped rather than failed.
    if (QFile(prueba).open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "the files can be read whatever their permissions";
    }
    RelojMudo ilegible;
    ilegible.ilegible = programFolder() + u"/"_s + kNombre;
    const LecturaRelojMega r2 = leer(ilegible, peticion());
    EXPECT_EQ(r2.mensajes, QStringList{u"Copia de "_s + kNombre + u" incorrecta"_s});
    ASSERT_TRUE(r2.fallo);
    EXPECT_EQ(r2.fallo->numero, 75);
    EXPECT_TRUE(r2.fallo->descripcion.contains(kNombre));
    EXPECT_TRUE(enPrograma());
}

} // namespace
