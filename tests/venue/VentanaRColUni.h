#pragma once

// The Deroru venue window on a small season: the venue club "9", the races
// AB12 and ENT, the stored port 3 and, when a test makes it, the venue file.

#include "venue/deroru/RColUni.h"

#include "tests/venue/VentanaColombodromoTest.h"

#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/serial/PortProbe.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace rcoluni_test {

using namespace Qt::StringLiterals;

// A season with the venue club "9" and the races AB12 (with two owner
// messages in the venue file) and ENT (a training); the venue file is made
// unless a test says otherwise.
class VentanaRColUni : public colombodromo_test::VentanaColombodromoTest<colombodromo::RColUni> {
protected:
    void SetUp() override {
        VentanaColombodromoTest::SetUp();
        state().dbPuertos =
            campeonato_test::crearBase(u"Puertos.json"_s, datos() + u"Puertos.mdb"_s);
        state().dbPuertos.execute(u"insert into puertos (puerto) values (3)"_s);
        pal().execute(u"insert into club (ccodigo, cnombre, ntipo, cordenada, abcisa, huso, reloj, "
                      u"nreloj) values ('9', 'Venue', 'Colombodromo', 100, 200, '30', 'UNICON', "
                      u"'55'), ('8', 'Mega', 'Colombodromo', 1, 2, '30', 'Mega', '1')"_s);
        pal().execute(u"insert into concurso (cocodigo, conombre, cosuelta, cofecha, mcampto, "
                      u"conasofe, coadujov, coordenada, coabcisa, cohuso) values "
                      u"('AB12', 'Uno', '08:00', ?, 'V', 'N', 'A', 130.25, 240.75, '30'), "
                      u"('ENT', 'Dos', '08:00', ?, 'E', 'N', 'J', 130.25, 240.75, '30')"_s,
                      {QDate(2026, 5, 9), QDate(2026, 5, 9)});
        pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio) values ('AB12', '9', 1), "
                      u"('ENT', '9', 1)"_s);
    }
    void crearVenue() {
        venue_ = campeonato_test::crearBase(u"Colombodromo.json"_s, datos() + u"CDerOru.mdb"_s);
        venue_.execute(
            u"insert into pderoru (codigo, anilla, licencia, nsocio, correo, envio, "
            u"fallo) values ('AB12', '26-9', '10', 'Ana', 'a@x.es', 'S', "
            u"'Enviado Correctamente'), ('AB12', '26-10', '20', 'Bea', null, 'N', '')"_s);
    }
};

} // namespace rcoluni_test
