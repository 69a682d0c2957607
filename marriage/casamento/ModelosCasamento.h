#pragma once
// The Word templates of the marriage documents in the shared models folder.
#include "marriage/casamento/CasamentoCTR.h"

#include <QString>

// p_Base is the file server's folder (ending in "/"); p_Sufixo "_GRAT" for a
// free document or empty. A locality other than the office's own adds "_"
// and its code to the certificates' names (never to the term's).
QString RetornaModeloCasamento(TTipoDocumento p_TipoDocumento, TSubTipoDocumento p_SubTipo, int p_CodLocalidade,
                               const QString& p_Base, const QString& p_Sufixo);
// The user template p_CodModelo of the process documents; the base folder
// alone when there is none.
QString RetornaModeloProcessoCasamento(int p_CodModelo, const QString& p_Base, const QString& p_Sufixo);
// The template of any marriage or process document: the user template of a
// process document, the licence certificate's, or the entry's documents'.
QString RetornaModeloDocumentoCasamento(TTipoDocumento p_Tipo, TSubTipoDocumento p_SubTipo, int p_CodModelo,
                                        int p_CodLocalidade, const QString& p_Base, const QString& p_Sufixo);
