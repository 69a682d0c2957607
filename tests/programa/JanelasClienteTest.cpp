// The person register opens the photo window and the tax-office dialogs by
// their class names and talks to them through named properties only: with the
// program's registrations installed, each class must be found and must carry
// every property the register hands in or reads back.
#include "programa/LigacoesPrograma.h"
#include "registers/clientes/JanelasCliente.h"
#include "core/widgets/RegistroFormularios.h"
#include "tests/support/BancoTeste.h"

#include <QMetaObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class JanelasClienteTest : public TTesteComBanco {};

TEST_F(JanelasClienteTest, EveryWindowTheRegisterOpensIsRegisteredWithThePropertiesItUses)
{
    InstalaLigacoesPrograma();
    const struct {
        QString classe;
        QStringList propriedades;
    } casos[] = {
        {JanelasCliente::CLASSE_FOTO, {JanelasCliente::PROP_CAMINHO_FOTO}},
        {JanelasCliente::CLASSE_CONSULTA_CPF, {"CPF", "DataNascimento", JanelasCliente::PROP_CAPTURAR, "Nome"}},
        {JanelasCliente::CLASSE_CONSULTA_CNPJ,
         {"CNPJ", JanelasCliente::PROP_CAPTURAR, "RazaoSocial", "Logradouro", "Numero", "Complemento", "Bairro", "CEP",
          "Cidade", "UF"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.classe.toStdString());
        std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(caso.classe));
        ASSERT_NE(janela, nullptr);
        for (const QString& nome : caso.propriedades)
            EXPECT_GE(janela->metaObject()->indexOfProperty(nome.toUtf8().constData()), 0) << nome.toStdString();
    }
}

}  // namespace
