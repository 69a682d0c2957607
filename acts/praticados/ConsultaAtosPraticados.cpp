/*
 * Builds the text that lists a register entry's acts and runs the window where one may be chosen.
 * SQL_1 reads the acts linked through ATOS_MOV_REG; SQL_2 reads the principal act through the
 * joined table, and TextoConsulta unites them. ConsultaAtosPraticados fills the form, shows it and
 * reads the chosen act back.
 */
#include "acts/praticados/ConsultaAtosPraticados.h"

#include "acts/praticados/FrmConsultaAtosPraticados.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/ListasNomeadas.h"


#include <memory>

// The clerk is joined with LEFT JOIN: an act recorded by a user who is no
// clerk has no CODESCREVENTE and must still be listed.
QString TConsultaAtosPraticados::SQL_1()
{
    // The inner join to ATOS_MOV_REG keeps linked acts only, while the left joins keep acts
    // without a seal. The label texts are padded to ten characters each.
    return QStringLiteral(
        "SELECT M.ID_MOVIMENTO, M.DATA, M.HORA_LANCOU, M.COMPUTADOR, TJ.CODIGO_ATO, TJ.DESCRICAORESUMO, S.NUMERO, "
        "CASE WHEN (R.TIPO_ETIQUETA = 'S') THEN 'SEMELHANÇA' WHEN (R.TIPO_ETIQUETA = 'V') THEN 'VERDADEIRA' "
        "WHEN (R.TIPO_ETIQUETA = 'A') THEN 'AUTÊNTICA ' WHEN (R.TIPO_ETIQUETA = 'D') THEN 'DUT       ' ELSE '' END "
        "AS TIPO_ETIQUETA, E.NOME, R.NUM_AVERBACAO  FROM ATOS_MOVIMENTO M JOIN ATOS_MOV_REG R ON "
        "(M.ID_MOVIMENTO = R.ID_MOVIMENTO) JOIN ATOS_TJ TJ ON (M.ID_ATO = TJ.ID_ATO) LEFT JOIN ESCREVENTE E ON "
        "(M.CODESCREVENTE = E.CODESCREVENTE) LEFT JOIN SELO_MOVIMENTO SM ON (M.ID_MOVIMENTO = SM.ID_MOVIMENTO) "
        "LEFT JOIN SELO_ESTOQUE S ON (SM.ID_SELO = S.ID_SELO) ");
}

QString TConsultaAtosPraticados::SQL_2() const
{
    // Must give the same ten columns in the same order as SQL_1, or the union fails;
    // SQL_2_AVERBACAO fills the last one.
    return QStringLiteral("SELECT M.ID_MOVIMENTO, M.DATA, M.HORA_LANCOU, M.COMPUTADOR, TJ.CODIGO_ATO, "
                          "TJ.DESCRICAORESUMO, S.NUMERO, '' AS TIPO_ETIQUETA, E.NOME, ") +
           SQL_2_AVERBACAO + QStringLiteral(" ") +
           QStringLiteral("FROM ATOS_MOVIMENTO M JOIN ATOS_TJ TJ ON (M.ID_ATO = TJ.ID_ATO) ") +
           QStringLiteral("LEFT JOIN ESCREVENTE E ON (M.CODESCREVENTE = E.CODESCREVENTE) ") + JOIN_TABELA +
           QStringLiteral("LEFT JOIN SELO_MOVIMENTO SM ON (M.ID_MOVIMENTO = SM.ID_MOVIMENTO) ") +
           QStringLiteral("LEFT JOIN SELO_ESTOQUE S ON (SM.ID_SELO = S.ID_SELO) ");
}

QString TConsultaAtosPraticados::TextoConsulta() const
{
    QString texto = SQL_1() + WHERE_1;
    // UNION ALL drops no duplicates: an act found by both halves is listed twice.
    if (!JOIN_TABELA.isEmpty())
        texto += QStringLiteral(" UNION ALL ") + SQL_2() + WHERE_2;
    return texto;
}

int TConsultaAtosPraticados::ConsultaAtosPraticados(QString& p_NumSelo, QString& p_CodAtoTJ,
                                                    TDateTime& p_DataDoAto) const
{
    // The form is made from its registered class name and owned here, so it outlives the modal
    // loop and can still be read afterwards. If the name yields no such form, the result is 0.
    std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(QStringLiteral("TFrmConsultaAtosPraticados")));
    auto* f = qobject_cast<TFrmConsultaAtosPraticados*>(janela.get());
    if (!f)
        return 0;
    f->QZ_TextEdit_Identificacao->setText(IDENTIFICACAO.trimmed());
    f->QZ_TextEdit_Nome->setText(NOMEPARTE.trimmed());
    f->DefineConsulta(TextoConsulta());
    // Left out when there are no codes, because the form hides its reprint button if it finds no
    // such list.
    if (!ATOS_ETIQUETA.isEmpty())
        f->JvMultiStringHolderLista->AdicionaItem(QStringLiteral("ETIQUETA"), ATOS_ETIQUETA);
    // The form opens its query on first showing, so everything above must be set by now. On any
    // other outcome the output parameters stay untouched.
    if (ExibeModal(*f) != QDialog::Accepted)
        return 0;
    return f->AtoEscolhido(p_NumSelo, p_CodAtoTJ, p_DataDoAto);
}
