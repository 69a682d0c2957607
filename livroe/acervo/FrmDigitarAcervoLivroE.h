#pragma once
// Keying-in of old Livro E entries (form 312): the index of an entry of the
// paper book (book, page, side, term, registration date, model) with the
// one or two persons of its kind, a Livro E act or a birth, marriage or
// death recorded in the book. Each save inserts one new entry with its
// participants in one script; no act, seal, audit row or printing.
#include "livroe/acervo/FrmDigitarAcervo.h"
#include "livroe/campos/CamposAcervo.h"
#include "livroe/registro/LivroECTR.h"

#include <memory>

class QEvent;
class TQZ_HoraEdit;

class TfrmDigitarAcervoLivroE : public TFrmDigitarAcervo, public TEscolhaTipoLivroE {
    Q_OBJECT
public:
    explicit TfrmDigitarAcervoLivroE(QWidget* p_Pai = nullptr);
    ~TfrmDigitarAcervoLivroE() override;

    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 312;

    // The entry's data, enabled once the kind is chosen.
    QGroupBox* GrpBxDados;
    TPnlPesquisa* PnlPesquisaModelo;
    QTabWidget* PgCntrlTipo;

    QWidget* TbShtLivroE;
    TPnlPesquisa* PnlPesquisaNome;
    TPnlPesquisa* PnlPesquisaJuiz;
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoRegistro;
    TQZ_ComboSelecao* QZ_ComboSelecao_Participacao;

    QWidget* TbShtNascimento;
    TPnlPesquisa* PnlPesquisaNomeNascimento;
    TQZ_DateEdit* QZ_DateEdit_DataNascimento;
    TQZ_HoraEdit* QZ_HoraEdit_HoraNascimento;
    TPnlPesquisa* PnlPesquisaCidadeNascimento;

    QWidget* TbShtCasamento;
    TPnlPesquisa* PnlPesquisaNoivo;
    TPnlPesquisa* PnlPesquisaNoiva;
    TPnlPesquisa* PnlPesquisaCidadeCasamento;
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoCasamento;
    TQZ_ComboSelecao* QZ_ComboSelecao_RegimeBens;
    TQZ_HoraEdit* QZ_HoraEdit_HoraCasamento;
    TQZ_DateEdit* QZ_DateEdit_DataCasamento;

    QWidget* TbShtObito;
    TPnlPesquisa* PnlPesquisaNomeObito;
    TQZ_DateEdit* QZ_DateEdit_DataObito;
    TQZ_HoraEdit* QZ_HoraEdit_HoraObito;
    TPnlPesquisa* PnlPesquisaCidadeObito;

    // The entry of the last save; a new one is made for every entry.
    const TLivroECTR& LivroE() const { return *gvo_LivroE; }

    void FormCreate();
    // Shows the page of the chosen kind.
    void cxRadioGroupTipoClick();
    void cxButtonSelecionarClick();

protected:
    void ValidaIndice() override;
    bool GravaEntrada() override;
    void LimpaTela() override;
    QWidget* CampoLivro() const override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    // The object names of a page of one person: name, date, hour and city.
    struct TNomesPaginaPessoa {
        const char* Pagina;
        const char* Titulo;
        const char* Nome;
        const char* Data;
        const char* LegendaData;
        const char* Hora;
        const char* Cidade;
    };
    QWidget* MontaPaginaPessoa(const TNomesPaginaPessoa& p_Nomes, TPnlPesquisa*& p_Nome, TQZ_DateEdit*& p_Data,
                               TQZ_HoraEdit*& p_Hora, TPnlPesquisa*& p_Cidade);
    // Radio and "Selecionar" off, the data on, only the kind's page shown.
    void HabilitaPaginaDoTipo();
    // The first name panel of the kind, where the model's exit leads.
    TPnlPesquisa* PrimeiroNome() const;
    // The hour of the kind's page into the entry; false after "Hora inválida.".
    bool CopiaHora(TQZ_HoraEdit& p_Hora);
    bool CopiaTela();

    std::unique_ptr<TLivroECTR> gvo_LivroE;
};
