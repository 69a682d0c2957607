#pragma once
// The search of a code field (F7): opens the search window over the SELECT
// and, when the user picks a row, writes its code into the edit and its
// description into the label.
#include <QString>

class QLabel;
class TQZ_MaskEdit;

// The SELECT lists the description column first and the code column second.
// p_TitulosColunas: the titles separated by commas. True when a row was
// picked. Errors of the window or its query pass to the caller.
bool ExecutaConsultaF7(TQZ_MaskEdit& p_EdtCodigo, QLabel* p_LblDescricao, const QString& p_Titulo,
                       const QString& p_TitulosColunas, const QString& p_Select, const QString& p_From,
                       const QString& p_WhereFixo, const QString& p_WhereFiltro, const QString& p_OrderBy,
                       const QString& p_Mascara, bool p_QualquerCampo);
