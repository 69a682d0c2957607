/*
 * Lets the clerk pick a letter of one correspondent in the general search window.
 * ConsultaOficiosDoAcervo creates the window, PreparaConsulta gives it the query and the column
 * titles, and after the modal run LeOficioEscolhido copies the chosen row into the object's
 * properties. p_Tabela must be the same in both steps, because it decides the view and the field
 * names.
 */
#include "documents/oficios/ConsultarOficioRec_Env.h"

#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/ListasNomeadas.h"

#include <QCheckBox>

#include <memory>

void TConsultarOficioRec_Env::PreparaConsulta(TFrmConsulta& p_Janela, TTabela p_Tabela, int p_CodRem_Dest)
{
    const QString chave = QString::number(p_CodRem_Dest);
    const bool recebidos = p_Tabela == tbOficioRec;
    const QString select =
        recebidos ? QStringLiteral("SELECT NUM_OFICIO_TERC, DATA, ASSUNTO, REMETENTE, NOMECONTATO, CARGOCONTATO, NOME, "
                                   "TIPOREG, ID_OFICIO_REC")
                  : QStringLiteral("SELECT NUM_OFICIO_CART, DATA, ASSUNTO, DESTINATARIO, NOMECONTATO, CARGOCONTATO, "
                                   "NOME, TIPOREG, ID_OFICIO_ENV");
    const QString from =
        recebidos ? QStringLiteral("FROM VW_CONSULTA_OFICIO_REC") : QStringLiteral("FROM VW_CONSULTA_OFICIO_ENV");
    // Only letters without the other side's number are listed. For code 12 among the received ones
    // this gives " WHERE (ID_OFICIO_RD = 12) AND (NUM_OFICIO_CART IS NULL) ".
    const QString whereFixo = QStringLiteral(" WHERE (ID_OFICIO_RD = ") + chave + QLatin1Char(')')
                              + (recebidos ? QStringLiteral(" AND (NUM_OFICIO_CART IS NULL) ")
                                           : QStringLiteral(" AND (NUM_OFICIO_TERC IS NULL)"));
    // Titles go to the columns by position, so their order and number (nine) must match the SELECT
    // above, and no title may contain a comma.
    const QString titulos =
        recebidos ? QStringLiteral("Nº Ofício, Data Ofício, Assunto, Remetentte, Contato, Cargo, Nome, Tipo Reg., "
                                   "Cód. Ofício")
                  : QStringLiteral("Nº Ofício, Data Ofício, Assunto, Destinatário, Contato, Cargo, Nome, Tipo Reg., "
                                   "Cód. Ofício");

    p_Janela.setWindowTitle(QStringLiteral("Consulta - Registros ") + QStringLiteral("Ofícios"));
    p_Janela.CDSConsulta().Fecha();
    p_Janela.CDSConsulta().DefineNomeProvedor(QStringLiteral("DSP_CONSULTA1"));
    QStringList colunas;
    int n = 0;
    // Builds "COLUNA_1=Nº Ofício", "COLUNA_2=Data Ofício" and so on; the trim drops the blank
    // after each comma.
    for (const QString& t : titulos.split(QLatin1Char(',')))
        colunas << QStringLiteral("COLUNA_%1=").arg(++n) + t.trimmed();
    p_Janela.JvMultiStrHolderConsulta->AdicionaItem(QStringLiteral("TITULO GRID"), colunas);
    p_Janela.JvMultiStrHolderConsulta->AdicionaItem(
        QStringLiteral("SQL SELECT"),
        {QStringLiteral("SELECT=") + select, QStringLiteral("FROM=") + from, QStringLiteral("WHERE_FIXO=") + whereFixo,
         QStringLiteral("WHERE_FILTRO= AND (ID_OFICIO_RD = ") + chave + QLatin1Char(')'),
         QStringLiteral("ORDER_BY=ORDER BY DATA DESC"), QStringLiteral("PRIMARY_KEY=")});
    p_Janela.ChkBxQualquerCampo->setVisible(false);
    p_Janela.ChkBxQualquerCampo->setChecked(false);
}

// Reads the current row, so the dataset must be open and not empty, as the caller checks. Number,
// key and correspondent have other field names in each view; the remaining fields are common to
// both.
void TConsultarOficioRec_Env::LeOficioEscolhido(TFrmConsulta& p_Janela, TTabela p_Tabela)
{
    TDataSetMemoria& d = p_Janela.CDSConsulta();
    auto texto = [&d](const char* p_Campo) { return d.CampoPorNome(QString::fromLatin1(p_Campo)).ComoTexto(); };
    if (p_Tabela == tbOficioRec) {
        NOME_REM_DEST = texto("REMETENTE").trimmed();
        NUM_OFICIO = texto("NUM_OFICIO_TERC");
        CODOFICIO = d.CampoPorNome(QStringLiteral("ID_OFICIO_REC")).ComoInteiro();
    } else {
        NOME_REM_DEST = texto("DESTINATARIO").trimmed();
        NUM_OFICIO = texto("NUM_OFICIO_CART");
        CODOFICIO = d.CampoPorNome(QStringLiteral("ID_OFICIO_ENV")).ComoInteiro();
    }
    DATAOFICIO = d.CampoPorNome(QStringLiteral("DATA")).ComoDataHora();
    NOMECONTATO = texto("NOMECONTATO");
    CARGOCONTATO = texto("CARGOCONTATO");
    NOME = texto("NOME");
    TIPOREG = texto("TIPOREG");
}

bool TConsultarOficioRec_Env::ConsultaOficiosDoAcervo(TTabela p_Tabela, int p_CodRem_Dest)
{
    // The window is created by class name and owned here. If the name yields no TFrmConsulta, the
    // search ends with false.
    std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(QStringLiteral("TFrmConsulta")));
    auto* consulta = qobject_cast<TFrmConsulta*>(janela.get());
    if (!consulta)
        return false;
    PreparaConsulta(*consulta, p_Tabela, p_CodRem_Dest);
    ExibeModal(*consulta);
    // The window marks a choice with a tag of 1; the result of ExibeModal is not used. On false
    // the properties keep their earlier values.
    if (Tag(consulta) != 1 || !consulta->CDSConsulta().Ativo() || consulta->CDSConsulta().Vazio())
        return false;
    LeOficioEscolhido(*consulta, p_Tabela);
    return true;
}
