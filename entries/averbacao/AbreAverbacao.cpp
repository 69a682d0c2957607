/*
 * Describes an entry as name "=" value lines and opens its annotation form with them. The overload
 * that takes a kind builds the lines with Linhas and passes them, with the kind's class name, to
 * the other overload, which creates the form, hands it the lines and shows it. The lines are set
 * after the form is constructed and before it is shown, so its constructor cannot read them.
 */
#include "entries/averbacao/AbreAverbacao.h"

#include "core/widgets/RegistroFormularios.h"
#include "entries/comum/EspecieRegistro.h"
#include "shell/janelas/FormularioModal.h"

#include <QDialog>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace {

QString TextoData(TDateTime p_Data)
{
    // An empty date leaves "DATAREGISTRO=" with nothing after the sign, so the line itself is
    // still there to be found.
    return p_Data.Vazia() ? QString() : p_Data.Data().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

namespace AverbacaoRegistro {

QStringList Linhas(const TEspecieRegistro& p_Especie, int p_Chave, TDateTime p_DataRegistro, const QString& p_Nome,
                   const QStringList& p_Outras)
{
    return QStringList{p_Especie.ColunaChave + QLatin1Char('=') + QString::number(p_Chave),
                       QStringLiteral("DATAREGISTRO=") + TextoData(p_DataRegistro)} +
           p_Outras + QStringList{QStringLiteral("NOME=") + p_Nome};
}

QStringList LinhasLivroE(int p_CodLivroE, TDateTime p_DataRegistro, const QString& p_Nome,
                         const QString& p_TipoRegistro)
{
    return {QStringLiteral("CODLIVROE=") + QString::number(p_CodLivroE),
            QStringLiteral("DATAREGISTRO=") + TextoData(p_DataRegistro), QStringLiteral("NOME=") + p_Nome,
            QStringLiteral("TIPO_REG=") + p_TipoRegistro.trimmed()};
}

}  // namespace AverbacaoRegistro

bool AbreAverbacaoRegistro(const QString& p_Classe, const QStringList& p_LinhasNovo)
{
    if (!ClasseFormularioRegistrada(p_Classe))
        return false;
    // This pointer owns the form and destroys it on leaving, also when showing it throws. The
    // modal routines get only the bare pointer, so the form must not delete itself on closing.
    std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(p_Classe));
    janela->setProperty(AverbacaoRegistro::PROP_NOVO, p_LinhasNovo);
    if (qobject_cast<QDialog*>(janela.get()))
        MostraModal(janela.get());
    else
        ExibeFormularioModal(janela.get());
    // Says that the form was shown, not that an annotation was saved.
    return true;
}

bool AbreAverbacaoRegistro(const TEspecieRegistro& p_Especie, int p_Chave, TDateTime p_DataRegistro,
                           const QString& p_Nome, const QStringList& p_Outras)
{
    return AbreAverbacaoRegistro(p_Especie.ClasseAverbacao,
                                 AverbacaoRegistro::Linhas(p_Especie, p_Chave, p_DataRegistro, p_Nome, p_Outras));
}
