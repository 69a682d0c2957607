/*
 * Opens a modal window for each request, through the installed function if there is one, otherwise
 * by class name. On the second path the inputs become window properties, the call waits for the
 * window to close, and the results are copied back only when its capture flag is set. Without
 * capture the caller's fields keep their values.
 */
#include "registers/clientes/JanelasCliente.h"

#include "core/widgets/RegistroFormularios.h"
#include "shell/janelas/FormularioModal.h"

#include <QVariant>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using TCampos = std::initializer_list<std::pair<const char*, QString*>>;

TAberturaJanelasCliente& Abertura()
{
    // Built at first use, so it is ready whatever the order of static initialisation.
    static TAberturaJanelasCliente abertura;
    return abertura;
}

// Hands the inputs, shows the window, and reads the results back.
bool MostraJanela(const QString& p_Classe, TCampos p_Entradas, TCampos p_Saidas)
{
    // The window must outlive its modal run, because the results are read from it after it closes.
    std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(p_Classe));
    for (const auto& [nome, valor] : p_Entradas)
        janela->setProperty(nome, *valor);
    // Starts as false, so a window closed without a capture reports none.
    janela->setProperty(JanelasCliente::PROP_CAPTURAR, false);
    MostraModal(janela.get());
    const bool capturou = janela->property(JanelasCliente::PROP_CAPTURAR).toBool();
    if (capturou)
        for (const auto& [nome, valor] : p_Saidas)
            *valor = janela->property(nome).toString();
    return capturou;
}

}  // namespace

void DefineAberturaJanelasCliente(const TAberturaJanelasCliente& p_Abertura) { Abertura() = p_Abertura; }

void AbreFotoCliente(const QString& p_Caminho)
{
    if (Abertura().Foto)
        return Abertura().Foto(p_Caminho);
    // The field list takes pointers to non-const strings, hence the copy.
    QString caminho = p_Caminho;
    MostraJanela(JanelasCliente::CLASSE_FOTO, {{JanelasCliente::PROP_CAMINHO_FOTO, &caminho}}, {});
}

void ConsultaCPFCliente(TConsultaCPFCliente& c)
{
    if (Abertura().ConsultaCPF)
        return Abertura().ConsultaCPF(c);
    // CPF and DataNascimento are both input and output, so a capture overwrites what the caller
    // sent.
    c.Capturar = MostraJanela(JanelasCliente::CLASSE_CONSULTA_CPF,
                              {{"CPF", &c.CPF}, {"DataNascimento", &c.DataNascimento}},
                              {{"CPF", &c.CPF}, {"Nome", &c.Nome}, {"DataNascimento", &c.DataNascimento}});
}

void ConsultaCNPJCliente(TConsultaCNPJCliente& c)
{
    if (Abertura().ConsultaCNPJ)
        return Abertura().ConsultaCNPJ(c);
    c.Capturar = MostraJanela(JanelasCliente::CLASSE_CONSULTA_CNPJ, {{"CNPJ", &c.CNPJ}},
                              {{"CNPJ", &c.CNPJ},
                               {"RazaoSocial", &c.RazaoSocial},
                               {"Logradouro", &c.Logradouro},
                               {"Numero", &c.Numero},
                               {"Complemento", &c.Complemento},
                               {"Bairro", &c.Bairro},
                               {"CEP", &c.CEP},
                               {"Cidade", &c.Cidade},
                               {"UF", &c.UF}});
}
