#include "birth/nascimento/FrmSituacaoRegNascimento.h"

TFrmSituacaoRegNascimento::TFrmSituacaoRegNascimento(QWidget* p_Pai)
    : TFrmSituacaoRegistro(ValoresNascimento(), p_Pai)
{
}

const TValoresSituacaoRegistro& TFrmSituacaoRegNascimento::ValoresNascimento()
{
    static const TValoresSituacaoRegistro v{
        .NomeClasse = QStringLiteral("TFrmSituacaoRegNascimento"),
        .Titulo = QStringLiteral("Situação do Registro - Nascimento"),
        .GrupoDados = QStringLiteral(" Dados do Nascimento"),
        .ColunaChave = QStringLiteral("CODNASCIMENTO"),
        .ColunaLivro = QStringLiteral("LIVRONASCIMENTO"),
        .ColunaFolha = QStringLiteral("FOLHANASCIMENTO"),
        .ColunaTermo = QStringLiteral("ORDEMNASCIMENTO"),
        .Colunas = QStringLiteral("CODNASCIMENTO, LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, "
                                  "NOME, SITUACAOREGISTRO, MOTIVOCANCELADO"),
        .ClasseAuditoria = QStringLiteral("TFrmRegistroNascimento"),
        .ApelidoAuditoria = QStringLiteral("NASCIMENTO"),
    };
    return v;
}

std::unique_ptr<TModel> TFrmSituacaoRegNascimento::Carrega(int p_Chave, const QString& p_Colunas) const
{
    return TNascimentoCTR::CarregaObjeto(QString::number(p_Chave), QString(), p_Colunas);
}

bool TFrmSituacaoRegNascimento::DefineSituacao(TModel& p_Registro, const QString& p_ScriptJunto)
{
    return TNascimentoCTR::DefineSituacaoRegistro(static_cast<TNascimentoCTR&>(p_Registro), p_ScriptJunto);
}
