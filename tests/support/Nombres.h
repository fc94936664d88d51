#pragma once

#include <QStringList>

// Names as fanciers of a Spanish federation write them, in UTF-8: of the
// alphabets beyond the usual ones (Armenian, Persian, Urdu, Kazakh, a
// Moldovan letter in a Cyrillic name, Chinese tone marks, Akan, Danish,
// Yoruba's tones over a dotted letter, composed and not), then of the usual
// ones (Ukrainian, Serbian, Turkish, Vietnamese, Romanian, Polish, Greek).
// None longer than 20 characters, the width of a member's name.
namespace nombres {

inline QStringList deOtrosAlfabetos() {
    using namespace Qt::StringLiterals;
    return {u"ԱՐԱՄ ՊԵՏՐՈՍՅԱՆ"_s,
            u"Արամ"_s,
            u"ДЖЕЙН Ӂ"_s,
            u"LǙ XIǍOMÍNG"_s,
            u"KWAKU ƆSEI"_s,
            u"SØREN Ǿ"_s,
            u"Ƶ"_s,
            u"پرویز"_s,
            u"چوہدری"_s,
            u"ҚАЙРАТ НҰРЛАН"_s,
            u"ADÉỌ\u0300LÁ"_s,
            u"ADE\u0301O\u0323\u0300LA\u0301"_s};
}

inline QStringList deLosDeSiempre() {
    using namespace Qt::StringLiterals;
    return {u"ҐАЛИНА ЇЖАК"_s,    u"Євген Ігоревич"_s,    u"ЂОРЂЕ ЉУБИЋ"_s,   u"Џеврић Јован"_s,
            u"ŞÜKRÜ IŞIK"_s,     u"Ayşe Yılmaz"_s,       u"İSMAİL ÇAĞLAR"_s, u"NGUYỄN VĂN ĐỨC"_s,
            u"Trần Thị Hương"_s, u"ȘTEFAN BĂLAN"_s,      u"Țurcanu Ion"_s,   u"ŁUKASZ WAŁĘSA"_s,
            u"Źdźbło Żaneta"_s,  u"ΓΙΏΡΓΟΣ ΠΑΠΑΔΌΠΟΥ"_s, u"Νίκος"_s};
}

} // namespace nombres
