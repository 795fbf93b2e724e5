#pragma once
// O leiaute do registro de detalhe de cada arquivo do SIGA, como dado: número do campo, posição,
// largura, notação e o que ele guarda. É a fonte única desses fatos: o construtor de registros
// é conferido contra ele na gravação, o tamanho declarado do catálogo sai dele, a conferência
// de uma pasta lê os arquivos por ele e "make leiautes" o imprime para quem lê um TXT a olho.
// As tabelas moram ao lado dos geradores (siga/arquivos/leiautes/).
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

class Registro;

// A notação de um campo, que é também o método do construtor que o escreve (Registro):
//   N(w) n()   NumeroAlinhado: dígitos alinhados à direita com brancos
//   X(w) x()   PreencheDireita: texto à esquerda, cortado ou completado com brancos (brancos())
//   V(w) v()   FormataDecimal(2) + FormataValor: valor em centavos, só dígitos, sem sinal
//   D(8) d8()  FormataData: ddmmaaaa, ou oito brancos para a data nula
//   Z(w) z()   ZerosEsquerda: só dígitos, zeros à esquerda
//   E(w) e()   PreencheEsquerda: texto alinhado à direita com brancos
enum class Notacao : char { N = 'N', X = 'X', V = 'V', D = 'D', Z = 'Z', E = 'E' };

// O que o campo guarda além da notação, para a conferência de uma pasta.
enum class Papel : std::uint8_t {
    Nenhum,
    TipoRegistro,     // "1"
    NumeroRegistro,   // N(10), 2, 3, ... no arquivo
    Reservado,        // brancos
    UnidadeGestora,   // a mesma do cabeçalho
    Exercicio,        // o ano da pasta
    Competencia,      // aaaamm do mês de referência da pasta
    AnoMes,           // aaaamm de uma data qualquer (mês válido)
    AnoEmpenho,       // o ano do empenho referido, quando o registro o traz
    // Chaves que os leiautes compartilham: a definição (o arquivo "dono" da chave) ...
    ChaveEmpenho,     // EMPENHO
    ChaveLicitacao,   // LICITACA
    ChaveContrato,    // CONTRATO
    ChaveConvenio,    // CONVENIO
    ChaveObra,        // OBRA
    // ... e as referências a ela, que têm de existir no dono
    RefEmpenho,
    RefLicitacao,
    RefContrato,
    RefConvenio,
    RefObra,
    // Códigos de uma tabela do TCM
    FonteTCM,
    ReceitaTCM,
    DespesaTCM,
    // Valores somados por empenho
    ValorEmpenhado,   // EMPENHO
    TipoMovimento,    // MOVEMP: "A" reforço, "D" anulação
    ValorMovimento,   // MOVEMP
    ValorLiquidado,   // LIQEMP
    ValorPago,        // PAGEMP2
    TipoPagamento,    // PAGEMP2: "2" é pagamento de restos a pagar (dotação 3211), fora de EMPENHO
};

// Onde uma referência pode estar, em relação ao mês da pasta que a traz.
enum class Janela : std::uint8_t {
    Nenhuma,
    MesmoMes,   // o dono é escolhido pelo mesmo critério do mês: está na mesma pasta
    MesmoMesAdjudicada,  // idem, mas LICITACA só leva a licitação adjudicada: a ausência é aviso
    AteOMes,    // no mesmo mês ou num mês anterior do ano (empenhos)
    Qualquer,   // em qualquer mês, deste ou de outro ano: só se confere o que foi dado
};

struct CampoLeiaute {
    int numero = 0;
    QString nome;              // o que o campo guarda, em português
    Notacao notacao = Notacao::X;
    int largura = 0;
    int inicio = 0;            // posição inicial (1 = tipo do registro); calculada
    Papel papel = Papel::Nenhum;
    Janela janela = Janela::Nenhuma;
    bool obrigatorio = false;  // data que o leiaute não deixa em branco
    bool temAlternativa = false;
    Notacao alternativa = Notacao::X;  // outra notação do mesmo campo em certas linhas

    int fim() const { return inicio + largura - 1; }
    bool aceita(Notacao n) const { return n == notacao || (temAlternativa && n == alternativa); }
    // "N(4)", "V(16)", "D(8)"; com a alternativa: "N(8) ou X(8)".
    QString textoNotacao() const;

    // Modificadores, para que as tabelas se leiam como o leiaute impresso.
    CampoLeiaute& com(Papel p) { papel = p; return *this; }
    CampoLeiaute& na(Janela j) { janela = j; return *this; }
    CampoLeiaute& semBranco() { obrigatorio = true; return *this; }
    CampoLeiaute& ou(Notacao n) { temAlternativa = true; alternativa = n; return *this; }
};

CampoLeiaute CampoN(int numero, int largura, const char* nome);
CampoLeiaute CampoX(int numero, int largura, const char* nome);
CampoLeiaute CampoV(int numero, int largura, const char* nome);
CampoLeiaute CampoD(int numero, const char* nome);
CampoLeiaute CampoZ(int numero, int largura, const char* nome);
CampoLeiaute CampoE(int numero, int largura, const char* nome);
CampoLeiaute Brancos(int numero, int largura, const char* nome = "Reservado");

struct Leiaute {
    QString catalogo;                // "EMPENHO.TXT"
    QVector<CampoLeiaute> campos;    // do tipo do registro ao número do registro, com as posições
    int tamanho = 0;                 // do registro inteiro, número do registro incluído

    // Monta o leiaute com os campos do detalhe (entre o tipo "1" e o número do registro).
    Leiaute(const char* catalogo, QVector<CampoLeiaute> detalhe);
    Leiaute() = default;

    // Os campos que o gerador escreve (sem o tipo e o número do registro).
    int primeiroDetalhe() const { return 1; }
    int ultimoDetalhe() const { return int(campos.size()) - 2; }
    const CampoLeiaute* campoNaPosicao(int posicao) const;
};

// Todos os leiautes declarados (siga/arquivos/leiautes/), na ordem da geração.
const QVector<Leiaute>& Leiautes();
// Pelo nome de catálogo ou gravado, sem distinção de maiúsculas; nullptr quando o arquivo não
// tem leiaute de detalhe (os arquivos sem fonte de dados). As partes de DOTACAO (Dotacao_2.txt)
// são de DOTACAO.TXT.
const Leiaute* LeiautePorNome(const QString& nome);

// Lança std::logic_error quando os campos que o construtor escreveu em `r` não são os do
// leiaute: um campo a mais ou a menos, outra largura ou outra notação. É um defeito do gerador.
void ConfereLeiaute(const Leiaute& leiaute, const Registro& r, const QString& arquivo);
