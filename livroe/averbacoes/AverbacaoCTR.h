#pragma once
// What the annotations of the four kinds of record (birth, death, marriage,
// Livro E) share: their checks at save time with the SIRC state rule, the
// search pieces of the annotation forms, loading, a new annotation and the
// deletion under a supervisor release. Every annotation table has the
// columns DATAREGISTRO, AVERBACAO, TIPO_AVERB_ANOT, IMPRIME_NA_CERTIDAO,
// DATA_DIGITADO, CODESCREVENTE, MOTIVO, DATA_MOTIVO, PROCESSOJUDICIAL,
// DATASENTENCAJUDICIAL, ENVIADO_SIRC, MATRICULA_REF and ALTERADO_SIRC under
// those names: those alike in every table are declared here, and each
// kind's class maps its table in column order (its own columns one CAMPO
// line each, these in two runs) and gives, in Tipo(), the points in which
// it differs.
//
// A new annotation is sent with number 1: the database gives it the record's
// next number when the row is stored, and the program reads it back.
#include "core/base/DataHora.h"
#include "core/data/ModelComCopia.h"

#include <QString>

#include <functional>
#include <memory>

template <class C>
struct TTipoAverbacao {
    int C::*Registro;               // the record's key (first part of the primary key)
    int C::*Numero;                 // the annotation's number within the record
    TDateTime C::*DataDoRegistro;   // the record's registration date, set by the form
    QString ColunaRegistro;         // "CODNASCIMENTO"
    QString ColunaNumero;           // "NUMAVERBANASC"
    QString FimDataAnterior;        // the end of the message of a date before the record's
    bool AlteradoNuloSemEnvio;      // ALTERADO_SIRC of one never sent: NULL instead of "N"
    QString TituloLiberacao;        // the title line of the release request
    // The audit row the deletion writes with the delete (no table: none).
    QString TabelaAuditoria, ApelidoAuditoria, FormularioAuditoria;
    // The printing template under MODELOS, and the start of the message
    // that it is missing ("...de Nascimento\rArquivo:  ").
    QString ModeloImpressao, InicioModeloAusente;
};

template <class C>
class TAverbacaoCTR : public TModelComCopia {
public:
    // The columns every annotation table has, mapped by the kind's class at
    // their place in its table through COLUNAS_COMUNS(MapeiaTexto, ...) and
    // COLUNAS_COMUNS(MapeiaMotivoSIRC).
    TDateTime DATAREGISTRO{};
    QString AVERBACAO{};
    QString TIPO_AVERB_ANOT{};
    QString IMPRIME_NA_CERTIDAO{};
    TDateTime DATA_DIGITADO{};
    QString MOTIVO{};
    TDateTime DATA_MOTIVO{};
    QString PROCESSOJUDICIAL{};
    TDateTime DATASENTENCAJUDICIAL{};
    TDateTime ENVIADO_SIRC{};
    QString MATRICULA_REF{};
    QString ALTERADO_SIRC{};

    // "E" passes at once; "I" and "A" run the checks and fill the lists.
    bool PodeGravar(const QString& p_Operacao) override;
    // Numbered by the database.
    void DefineGeneratorFinal() override {}
    // Saving an annotation needs no supervisor release.
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // An annotation with the row the condition finds when p_Codigo is digits
    // only (" CODNASCIMENTO = 7 AND NUMAVERBANASC = 2"); else an empty one.
    static std::unique_ptr<C> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                            const QString& p_ListaDeCampos = QString(),
                                            const QString& p_CondicaoWhere = QString());
    // Number 1, typed today (the server's date), never sent to SIRC.
    static std::unique_ptr<C> NovoRegistro();
    // Deletes one annotation of the record after a level-40 release, in one
    // transaction with its audit row where the kind writes one and then the
    // statements p_AuditoriaJunta makes (the form's own audit row, made after
    // the release; false from it stops the delete). False when the release
    // was refused (nothing changes) or the delete failed (the clerk was told).
    static bool ExcluirAverbacao(int p_Registro, int p_NumAverbacao, const QString& p_TextoAverbacao,
                                 const std::function<bool(QString& p_Script)>& p_AuditoriaJunta = nullptr);
    // The annotation as stored, from the kind's template: its number, its
    // text and the office's city, state and the annotation's date in place
    // of the one marker AVERBAÇÃO, handed to the document opener. Nothing is
    // opened when the template is missing or the annotation is gone.
    static void ImprimeAverbacao(int p_Registro, int p_NumAverbacao);

protected:
    // DATAREGISTRO, AVERBACAO, TIPO_AVERB_ANOT, IMPRIME_NA_CERTIDAO and
    // DATA_DIGITADO, the first two under the kind's captions.
    static void MapeiaTexto(TConstrutorMapa& c, const char* p_TituloData, const char* p_TituloTexto);
    // MOTIVO, DATA_MOTIVO, PROCESSOJUDICIAL, DATASENTENCAJUDICIAL,
    // ENVIADO_SIRC, MATRICULA_REF and ALTERADO_SIRC.
    static void MapeiaMotivoSIRC(TConstrutorMapa& c);

private:
    C& Eu() { return static_cast<C&>(*this); }
    // "Averbação", "Anotação" or "Retificação", clearing the referenced
    // registry number of those that point at no entry.
    QString PalavraDoTipo();
    bool ValidaDatas(const QString& p_Palavra);
    void DefineEstadoSIRC();
    void PreencheListas();
};
