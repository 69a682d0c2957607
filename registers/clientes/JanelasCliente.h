#pragma once
// The windows the person register opens by their class names: the photo
// window and the two tax-office query dialogs. What the register hands each
// one and reads back travels as properties of the window, named below, so
// the register needs nothing of those windows but their registered names.
#include <QString>

#include <functional>

namespace JanelasCliente {
inline const QString CLASSE_FOTO = QStringLiteral("TFrmFoto");
inline const QString CLASSE_CONSULTA_CPF = QStringLiteral("TFrmConsultaCPF_ACBr");
inline const QString CLASSE_CONSULTA_CNPJ = QStringLiteral("TFrmConsultaCNPJ_ACBr");
// The photo window: the JPEG file's full path.
inline constexpr const char* PROP_CAMINHO_FOTO = "GB_CaminhoImagem";
// Both dialogs: true when the clerk pressed the capture button.
inline constexpr const char* PROP_CAPTURAR = "Capturar";
}  // namespace JanelasCliente

// Handed to the CPF dialog: CPF and DataNascimento (text dd/mm/yyyy); read
// back: Capturar, CPF, Nome, DataNascimento.
struct TConsultaCPFCliente {
    QString CPF;
    QString DataNascimento;
    bool Capturar = false;
    QString Nome;
};

// Handed to the CNPJ dialog: CNPJ; read back: Capturar, CNPJ, RazaoSocial,
// Logradouro, Numero, Complemento, Bairro, CEP, Cidade, UF.
struct TConsultaCNPJCliente {
    QString CNPJ;
    bool Capturar = false;
    QString RazaoSocial, Logradouro, Numero, Complemento, Bairro, CEP, Cidade, UF;
};

// The program may open these windows through their own entry points
// instead; each empty member keeps the opening by class name.
struct TAberturaJanelasCliente {
    std::function<void(const QString& p_Caminho)> Foto;
    std::function<void(TConsultaCPFCliente&)> ConsultaCPF;
    std::function<void(TConsultaCNPJCliente&)> ConsultaCNPJ;
};
void DefineAberturaJanelasCliente(const TAberturaJanelasCliente& p_Abertura);

// Each shows its window modally and returns when it is closed. By class
// name, a class that is not registered raises EClasseNaoEncontrada.
void AbreFotoCliente(const QString& p_Caminho);
void ConsultaCPFCliente(TConsultaCPFCliente& p_Consulta);
void ConsultaCNPJCliente(TConsultaCNPJCliente& p_Consulta);
