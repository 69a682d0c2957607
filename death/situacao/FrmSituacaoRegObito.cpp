#include "death/situacao/FrmSituacaoRegObito.h"

TFrmSituacaoRegObito::TFrmSituacaoRegObito(QWidget* p_Pai)
    : TFrmSituacaoRegistro(ValoresObito(), p_Pai)
{
}

const TValoresSituacaoRegistro& TFrmSituacaoRegObito::ValoresObito()
{
    static const TValoresSituacaoRegistro v{
        .NomeClasse = QStringLiteral("TFrmSituacaoRegObito"),
        .Titulo = QStringLiteral("Situação do Registro - Óbito"),
        .GrupoDados = QStringLiteral(" Dados do Óbito"),
        .ColunaChave = QStringLiteral("CODOBITO"),
        .ColunaLivro = QStringLiteral("LIVROOBITO"),
        .ColunaFolha = QStringLiteral("FOLHAOBITO"),
        .ColunaTermo = QStringLiteral("ORDEMOBITO"),
        .Colunas = QStringLiteral("CODOBITO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, ORDEMOBITO, NOME, SITUACAOREGISTRO, "
                                  "MOTIVOCANCELADO"),
        .ClasseAuditoria = QStringLiteral("TFrmRegistroObito"),
        .ApelidoAuditoria = QStringLiteral("OBITO"),
    };
    return v;
}

std::unique_ptr<TModel> TFrmSituacaoRegObito::Carrega(int p_Chave, const QString& p_Colunas) const
{
    return TObitoCTR::CarregaObjeto(QString::number(p_Chave), QString(), p_Colunas);
}

bool TFrmSituacaoRegObito::DefineSituacao(TModel& p_Registro, const QString& p_ScriptJunto)
{
    return TObitoCTR::DefineSituacaoRegistro(static_cast<TObitoCTR&>(p_Registro), p_ScriptJunto);
}
