#include "entries/averbacao/AbreAverbacao.h"

#include "core/widgets/RegistroFormularios.h"
#include "shell/janelas/FormularioModal.h"

#include <QVariant>
#include <QWidget>

#include <memory>

namespace {

QString TextoData(TDateTime p_Data)
{
    return p_Data.Vazia() ? QString() : p_Data.Data().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

namespace AverbacaoRegistro {

QStringList LinhasNascimento(int p_CodNascimento, TDateTime p_DataRegistro, const QString& p_Nome)
{
    return {QStringLiteral("CODNASCIMENTO=") + QString::number(p_CodNascimento),
            QStringLiteral("DATAREGISTRO=") + TextoData(p_DataRegistro), QStringLiteral("NOME=") + p_Nome};
}

QStringList LinhasObito(int p_CodObito, TDateTime p_DataRegistro, const QString& p_Nome)
{
    return {QStringLiteral("CODOBITO=") + QString::number(p_CodObito),
            QStringLiteral("DATAREGISTRO=") + TextoData(p_DataRegistro), QStringLiteral("NOME=") + p_Nome};
}

QStringList LinhasCasamento(int p_Processo, TDateTime p_DataRegistro, const QString& p_FormatoLivro,
                            const QString& p_Nome)
{
    return {QStringLiteral("PROCESSO=") + QString::number(p_Processo),
            QStringLiteral("DATAREGISTRO=") + TextoData(p_DataRegistro),
            QStringLiteral("FORMATOLIVRO=") + p_FormatoLivro, QStringLiteral("NOME=") + p_Nome};
}

}  // namespace AverbacaoRegistro

bool AbreAverbacaoRegistro(const QString& p_Classe, const QStringList& p_LinhasNovo)
{
    if (!ClasseFormularioRegistrada(p_Classe))
        return false;
    std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(p_Classe));
    janela->setProperty(AverbacaoRegistro::PROP_NOVO, p_LinhasNovo);
    MostraModal(janela.get());
    return true;
}
