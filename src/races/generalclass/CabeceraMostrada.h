#pragma once

// The race header of a classification window as its prints and workbooks
// read it: the texts of its boxes and labels, by the controls' names.

#include <QString>

namespace clasifgeneral {

struct CabeceraMostrada {
    QString Label2, Label13, Label15, Label16;
    QString Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text13;
};

} // namespace clasifgeneral
