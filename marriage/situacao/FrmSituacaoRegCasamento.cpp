#include "marriage/situacao/FrmSituacaoRegCasamento.h"

TFrmSituacaoRegCasamento::TFrmSituacaoRegCasamento(QWidget* p_Pai)
    : TFrmSituacaoRegistro(ValoresCasamento(), p_Pai)
{
}

const TValoresSituacaoRegistro& TFrmSituacaoRegCasamento::ValoresCasamento()
{
    static const TValoresSituacaoRegistro v{
        .NomeClasse = QStringLiteral("TFrmSituacaoRegCasamento"),
        .Titulo = QStringLiteral("Situação do Registro - Casamento"),
        .GrupoDados = QStringLiteral(" Dados do Casamento"),
        .ColunaChave = QStringLiteral("PROCESSO"),
        .ColunaLivro = QStringLiteral("LIVROCASAMENTO"),
        .ColunaFolha = QStringLiteral("FOLHACASAMENTO"),
        .ColunaTermo = QStringLiteral("ORDEMCASAMENTO"),
        .Colunas = QStringLiteral("PROCESSO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, "
                                  "SITUACAOREGISTRO, MOTIVOCANCELADO"),
        .NomesNoivos = true,
        .ClasseAuditoria = QStringLiteral("TFrmProcessoCasamento"),
        .ApelidoAuditoria = QStringLiteral("CASAMENTO"),
    };
    return v;
}

std::unique_ptr<TModel> TFrmSituacaoRegCasamento::Carrega(int p_Chave, const QString& p_Colunas) const
{
    return TCasamentoCTR::CarregaObjeto(QString::number(p_Chave), QString(), p_Colunas);
}

bool TFrmSituacaoRegCasamento::DefineSituacao(TModel& p_Registro, const QString& p_ScriptJunto)
{
    return TCasamentoCTR::DefineSituacaoRegistro(static_cast<TCasamentoCTR&>(p_Registro), gv_NomeNoivo, gv_NomeNoiva,
                                                 p_ScriptJunto);
}

QStringList TFrmSituacaoRegCasamento::Nomes(const TModel&) const
{
    return {gv_NomeNoivo, gv_NomeNoiva};
}
