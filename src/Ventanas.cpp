#include "Ventanas.h"

#include "app/CatalogoVentanas.h"
#include "app/config/ConfCamptos.h"
#include "app/config/Configuracion.h"
#include "app/config/PLicenc.h"
#include "app/config/puertos.h"
#include "app/dbadmin/CierreAno.h"
#include "app/dbadmin/Copseg.h"
#include "championships/menus/Camptos.h"
#include "championships/menus/Camptos10.h"
#include "championships/menus/Camptos14.h"
#include "championships/nacionales/VentanaAdultas.h"
#include "championships/nacionales/VentanaAsPaloma.h"
#include "championships/nacionales/VentanaCopa.h"
#include "championships/nacionales/VentanaEspana.h"
#include "championships/nacionales/VentanaJovenes.h"
#include "championships/nacionales/VentanaLargaDistancia.h"
#include "championships/nacionales/VentanaPrestigio.h"
#include "championships/nacionales/VentanaSeguridadNacional.h"
#include "championships/nacionales/VentanaTerritorial.h"
#include "championships/provinciales/Cnprov.h"
#include "championships/regionales/CRClub18.h"
#include "championships/regionales/Cajovenes.h"
#include "championships/regionales/Epterrit.h"
#include "championships/regionales/VentanaAsPaloma.h"
#include "championships/regionales/VentanaDistancias.h"
#include "championships/regionales/VentanaPrestigioRegional.h"
#include "championships/regionales/VentanaSeguridad.h"
#include "championships/regionales/VentanaTemprana.h"
#include "championships/regionales/crclub.h"
#include "championships/regionales/crclubb.h"
#include "clocks/benzing/RABencing.h"
#include "clocks/bricon/Bricon.h"
#include "clocks/deroru/Idatose.h"
#include "clocks/deroru/Unicon.h"
#include "clocks/existencias/PLReloj.h"
#include "clocks/importacion/reloBL.h"
#include "clocks/importacion/relojT.h"
#include "clocks/licencias/Idatorcn1.h"
#include "clocks/registro/MTopigeon.h"
#include "clocks/registro/Relojelect.h"
#include "clocks/registro/VentanaReloj.h"
#include "clocks/tipes/Ipaltipe.h"
#include "clocks/tipes/Ppaltipe.h"
#include "clocks/window/LReloja1.h"
#include "common/coordinates/GeoLamb.h"
#include "common/coordinates/lamutm.h"
#include "common/lookups/Ayudas.h"
#include "common/lookups/DialogoBusqueda.h"
#include "common/textopdf/formConvertToPDF.h"
#include "exchange/census/Idatosex.h"
#include "exchange/census/Idatosexc.h"
#include "exchange/clubimport/IdatosTir.h"
#include "exchange/export/MCcclub.h"
#include "exchange/export/McenD.h"
#include "exchange/export/McenF.h"
#include "exchange/export/MclasF.h"
#include "exchange/export/MclasFE.h"
#include "exchange/export/Mclub.h"
#include "exchange/export/Mconsoc.h"
#include "exchange/fedbatch/IdatosTirFKor.h"
#include "exchange/fedimport/IdatosTirF.h"
#include "exchange/hub/ImpExp.h"
#include "exchange/msdos/IDatosPal.h"
#include "exchange/otherimport/IdatosTormel.h"
#include "exchange/otherimport/Idatosocio.h"
#include "exchange/otherimport/Iregexcel.h"
#include "exchange/timeshift/AnadirT.h"
#include "exchange/utilities/CSPalA.h"
#include "exchange/utilities/CcConA.h"
#include "exchange/utilities/Ccncs.h"
#include "exchange/utilities/QuitaPR.h"
#include "exchange/utilities/csocvuelo.h"
#include "listings/coordinates/ListGener.h"
#include "listings/designation/Lisdesig.h"
#include "listings/distances/ListDist.h"
#include "listings/hub/Listado.h"
#include "listings/labels/VentanaEtiquetas.h"
#include "listings/members/Soclub.h"
#include "listings/participation/CvuelanC.h"
#include "listings/participation/CvuelanZ.h"
#include "listings/participation/Informe.h"
#include "listings/participation/Lisconcd.h"
#include "listings/participation/Lpvuelan.h"
#include "listings/participation/Svuelan.h"
#include "listings/participation/cvuelan.h"
#include "listings/races/Lisconc.h"
#include "masterdata/clubs/Club1.h"
#include "masterdata/federations/Feder1.h"
#include "masterdata/members/Socio1.h"
#include "masterdata/members/Socios.h"
#include "masterdata/pigeons/Palomas1.h"
#include "masterdata/pigeons/Qcero.h"
#include "masterdata/pigeons/VentanaAnillas.h"
#include "masterdata/pigeons/listpalo.h"
#include "masterdata/pigeons/palomas.h"
#include "masterdata/pigeons/palsocio.h"
#include "masterdata/zones/AZona.h"
#include "masterdata/zones/czona.h"
#include "races/baskets/Lidaconf.h"
#include "races/baskets/pcesta.h"
#include "races/clubconditions/palclub.h"
#include "races/documents/Lidacon.h"
#include "races/documents/Listenc.h"
#include "races/entry/DatosConcur.h"
#include "races/generalclass/Clasifg14.h"
#include "races/racelist/Concurso1.h"
#include "races/racerecord/Concursos.h"
#include "venue/deroru/RColUni.h"
#include "venue/imports/IdatosCol.h"
#include "venue/inscritas/LiParcol.h"
#include "venue/llegadas/relojTC.h"
#include "venue/mega/RColmega.h"

void registrarVentanas(app::CatalogoVentanas& catalogo) {
    // One line per window: catalogo.registrar<Clase>(), under the class's
    // own name (its static Nombre).
    catalogo.registrar<config::Configuracion>();
    catalogo.registrar<config::puertos>();
    catalogo.registrar<config::ConfCamptos>();
    catalogo.registrar<config::PLicenc>();
    catalogo.registrar<coords::GeoLamb>();
    catalogo.registrar<coords::lamutm>();
    catalogo.registrar<textopdf::formConvertToPDF>();
    catalogo.registrar<lookups::AyuClub1>();
    catalogo.registrar<lookups::ASocio1>();
    catalogo.registrar<lookups::AConcurso1>();
    // The search dialogs: one class, a name for each thing searched.
    for (const lookups::TipoBusqueda tipo :
         {lookups::TipoBusqueda::Anilla, lookups::TipoBusqueda::Licencia,
          lookups::TipoBusqueda::Club}) {
        catalogo.registrar(lookups::formaBusqueda(tipo).ventana,
                           [tipo](ProgramState& state, QWidget* parent) -> QWidget* {
                               return new lookups::DialogoBusqueda(state, tipo, parent);
                           });
    }
    catalogo.registrar<clubs::Club1>();
    catalogo.registrar<federaciones::Feder1>();
    catalogo.registrar<socios::Socio1>();
    catalogo.registrar<socios::Socios>();
    catalogo.registrar<pigeons::Palomas1>();
    catalogo.registrar<pigeons::palomas>();
    catalogo.registrar<pigeons::AnillaF>();
    catalogo.registrar<pigeons::AnillaC>();
    catalogo.registrar<pigeons::AnillaS>();
    catalogo.registrar<pigeons::Qcero>();
    catalogo.registrar<pigeons::palsocio>();
    catalogo.registrar<pigeons::listpalo>();
    catalogo.registrar<zonas::czona>();
    catalogo.registrar<zonas::AZona>();
    catalogo.registrar<listaconcursos::Concurso1>();
    catalogo.registrar<fichaconcurso::Concursos>();
    catalogo.registrar<condicionesclub::palclub>();
    catalogo.registrar<cestas::pcesta>();
    catalogo.registrar<cestas::Lidaconf>();
    catalogo.registrar<documentos::Listenc>();
    catalogo.registrar<documentos::Lidacon>();
    catalogo.registrar<inscritas::LiParcol>();
    catalogo.registrar<entrada::DatosConcur>();
    catalogo.registrar<relojes::LReloja1>();
    catalogo.registrar<relojes::Bricon>();
    catalogo.registrar<relojes::Unicon>();
    catalogo.registrar<relojes::Idatose>();
    catalogo.registrar<existencias::PLReloj>();
    catalogo.registrar<clasifgeneral::Clasifg14>();
    catalogo.registrar<clasifgeneral::Clasifg>();
    catalogo.registrar<listados::Listado>();
    catalogo.registrar<impexp::ImpExp>();
    catalogo.registrar<designacion::Lisdesig>();
    catalogo.registrar<listados::Soclub>();
    catalogo.registrar<listados::Lisconc>();
    catalogo.registrar<listados::Etiqclub>();
    catalogo.registrar<listados::Etiqsocio>();
    catalogo.registrar<listados::ListGener>();
    catalogo.registrar<distancias::ListDist>();
    catalogo.registrar<listados::Svuelan>();
    catalogo.registrar<listados::cvuelan>();
    catalogo.registrar<listados::Lpvuelan>();
    catalogo.registrar<listados::Lisconcd>();
    catalogo.registrar<listados::CvuelanC>();
    catalogo.registrar<listados::CvuelanZ>();
    catalogo.registrar<listados::Informe>();
    catalogo.registrar<colombodromo::RColUni>();
    catalogo.registrar<colombodromo::RColmega>();
    catalogo.registrar<venue::IdatosColT>();
    catalogo.registrar<venue::IdatosColB>();
    catalogo.registrar<colombodromo::relojTC>();
    catalogo.registrar<exportar::McenD>();
    catalogo.registrar<exportar::McenF>();
    catalogo.registrar<exportar::Mclub>();
    catalogo.registrar<exportar::MCcclub>();
    catalogo.registrar<dbadmin::Copseg>();
    catalogo.registrar<importacion::relojT>();
    catalogo.registrar<importacion::relojTauri>();
    catalogo.registrar<importacion::reloBL>();
    catalogo.registrar<relojes::Ppaltipe>();
    catalogo.registrar<relojes::Ipaltipe>();
    catalogo.registrar<relojes::IpalUnik>();
    catalogo.registrar<relojes::Ipalbenc>();
    catalogo.registrar<relojes::RABencing>();
    catalogo.registrar<relojes::Idatorcn1>();
    catalogo.registrar<dbadmin::CierreAno>();
    catalogo.registrar<registro::Relojelect>();
    catalogo.registrar<registro::RTipe>();
    catalogo.registrar<registro::RBenci>();
    catalogo.registrar<registro::RMega>();
    catalogo.registrar<registro::rderoru>();
    catalogo.registrar<registro::MTopigeon>();
    catalogo.registrar<campeonatos::menus::Camptos14>();
    catalogo.registrar<campeonatos::menus::Camptos10>();
    catalogo.registrar<campeonatos::menus::Camptos>();
    catalogo.registrar<campeonatos::CADULTAS14>();
    catalogo.registrar<campeonatos::CADULTAS>();
    catalogo.registrar<campeonatos::Cnseguridad14>();
    catalogo.registrar<campeonatos::Cnseguridad>();
    catalogo.registrar<campeonatos::Cnaspalf14>();
    catalogo.registrar<campeonatos::Cnaspalf>();
    catalogo.registrar<campeonatos::Cnlargad>();
    catalogo.registrar<campeonatos::Cnjovenes14>();
    catalogo.registrar<campeonatos::Cnjovenes>();
    catalogo.registrar<campeonatos::CAvelmf>();
    catalogo.registrar<campeonatos::CAFondGF>();
    catalogo.registrar<campeonatos::CRClub18>();
    catalogo.registrar<campeonatos::Epterrit>();
    catalogo.registrar<campeonatos::crclub>();
    catalogo.registrar<campeonatos::crclubb>();
    catalogo.registrar<campeonatos::Cnpres142>();
    catalogo.registrar<campeonatos::Cnpres2>();
    catalogo.registrar<campeonatos::Cnpres143>();
    catalogo.registrar<campeonatos::Cnpres3>();
    catalogo.registrar<campeonatos::CEspana>();
    catalogo.registrar<campeonatos::Csmrey14>();
    catalogo.registrar<campeonatos::Csmrey>();
    catalogo.registrar<campeonatos::CNTerri14>();
    catalogo.registrar<campeonatos::CNTerri>();
    catalogo.registrar<campeonatos::Craspalv>();
    catalogo.registrar<campeonatos::CRfondo>();
    catalogo.registrar<campeonatos::CRKordiano>();
    catalogo.registrar<campeonatos::CABSKOR>();
    catalogo.registrar<campeonatos::Cajovenes>();
    catalogo.registrar<campeonatos::CRseguridad>();
    catalogo.registrar<campeonatos::CRsegFGF>();
    catalogo.registrar<campeonatos::Crpres2>();
    catalogo.registrar<campeonatos::Crpres3>();
    catalogo.registrar<campeonatos::Cnprov>();
    catalogo.registrar<exportar::MclasF>();
    catalogo.registrar<exportar::MclasFE>();
    catalogo.registrar<exportar::Mconsoc>();
    catalogo.registrar<fedimport::IdatosTirF>();
    catalogo.registrar<fedbatch::IdatosTirFKor>();
    catalogo.registrar<otherimport::IdatosTormel>();
    catalogo.registrar<otherimport::Iregexcel>();
    catalogo.registrar<census::Idatosexc>();
    catalogo.registrar<census::Idatosex>();
    catalogo.registrar<otherimport::Idatosocio>();
    catalogo.registrar<msdos::IDatosPal>();
    catalogo.registrar<clubimport::IdatosTir>();
    catalogo.registrar<timeshift::AnadirT>();
    catalogo.registrar<utilities::Ccncs>();
    catalogo.registrar<utilities::CcConA>();
    catalogo.registrar<utilities::csocvuelo>();
    catalogo.registrar<utilities::QuitaPR>();
    catalogo.registrar<utilities::CSPalA>();
}
