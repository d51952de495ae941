<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Ajuda</name>
    <message>
        <source>Ajuda do Quelvo de Árvores</source>
        <translation>Quelvo Trees Help</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Ajuda&lt;/h1&gt;&lt;p&gt;O documento de ajuda não foi encontrado.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Help&lt;/h1&gt;&lt;p&gt;The help document was not found.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Arvore</name>
    <message>
        <source>%1 chave não foi inserida: a árvore chegou ao limite de %2 nós.</source>
        <translation>%1 key was not inserted: the tree reached its limit of %2 nodes.</translation>
    </message>
    <message>
        <source>%1 chaves não foram inseridas: a árvore chegou ao limite de %2 nós.</source>
        <translation>%1 keys were not inserted: the tree reached its limit of %2 nodes.</translation>
    </message>
    <message>
        <source>%1 chave não foi inserida: as janelas juntas chegaram ao limite de %2 nós.</source>
        <translation>%1 key was not inserted: the windows together reached their limit of %2 nodes.</translation>
    </message>
    <message>
        <source>%1 chaves não foram inseridas: as janelas juntas chegaram ao limite de %2 nós.</source>
        <translation>%1 keys were not inserted: the windows together reached their limit of %2 nodes.</translation>
    </message>
    <message>
        <source>%d esta Contido</source>
        <translation>%d is in the tree</translation>
    </message>
    <message>
        <source>Não Esta Contido</source>
        <translation>is not in the tree</translation>
    </message>
    <message>
        <source>Nenhuma chave de %2 a %3</source>
        <translation>No key from %2 to %3</translation>
    </message>
    <message>
        <source>1 chave de %2 a %3:</source>
        <translation>1 key from %2 to %3:</translation>
    </message>
    <message>
        <source>%1 chaves de %2 a %3:</source>
        <translation>%1 keys from %2 to %3:</translation>
    </message>
    <message>
        <source>Nenhuma chave para buscar</source>
        <translation>No key to search for</translation>
    </message>
    <message>
        <source>%c esta Contido (%d)</source>
        <translation>%c is in the tree (%d)</translation>
    </message>
    <message>
        <source>Largura da Arvore em Relaçao á Janela</source>
        <translation>Tree Width Relative to the Window</translation>
    </message>
    <message>
        <source>Número a ser multiplicado pela Largura da Janela :</source>
        <translation>Number to multiply the window width by:</translation>
    </message>
    <message>
        <source>Largura da Árvore</source>
        <translation>Tree Width</translation>
    </message>
    <message>
        <source>O fator de largura deve ser um número maior que 0, como 1, 2 ou 1,5.</source>
        <translation>The width factor must be a number greater than 0, such as 1, 2 or 1.5.</translation>
    </message>
    <message>
        <source>espaço</source>
        <translation>space</translation>
    </message>
    <message>
        <source>Última folha: %1 (%2)</source>
        <translation>Last leaf: %1 (%2)</translation>
    </message>
    <message>
        <source>Primeira folha: %1 (%2)</source>
        <translation>First leaf: %1 (%2)</translation>
    </message>
    <message>
        <source>Última posição do heap</source>
        <translation>Last position of the heap</translation>
    </message>
    <message>
        <source>Maior chave</source>
        <translation>Largest key</translation>
    </message>
    <message>
        <source>Menor chave</source>
        <translation>Smallest key</translation>
    </message>
    <message>
        <source>A árvore está vazia</source>
        <translation>The tree is empty</translation>
    </message>
    <message>
        <source>Qual o Grau Mínimo ?</source>
        <translation>What Minimum Degree?</translation>
    </message>
    <message>
        <source>Entre com um valor de 2 a 20</source>
        <translation>Enter a value from 2 to 20</translation>
    </message>
    <message>
        <source>Grau Mínimo</source>
        <translation>Minimum Degree</translation>
    </message>
    <message>
        <source>O grau mínimo deve estar entre 2 e 20.</source>
        <translation>The minimum degree must be between 2 and 20.</translation>
    </message>
    <message>
        <source>Uma B-Tree não tem rotações</source>
        <translation>A B-tree has no rotations</translation>
    </message>
    <message>
        <source>Uma Árvore B+ não tem rotações</source>
        <translation>A B+ tree has no rotations</translation>
    </message>
    <message>
        <source>Nenhum nó marcado: clique num nó para girar a árvore em torno dele</source>
        <translation>No node marked: click a node to rotate the tree about it</translation>
    </message>
</context>
<context>
    <name>Desfazer</name>
    <message>
        <source>Inserção de %1</source>
        <translation>Insertion of %1</translation>
    </message>
    <message>
        <source>Deleção do nó marcado</source>
        <translation>Deletion of the marked node</translation>
    </message>
    <message>
        <source>Deleção de %1</source>
        <translation>Deletion of %1</translation>
    </message>
    <message>
        <source>Rotação à esquerda em %1</source>
        <translation>Left rotation at %1</translation>
    </message>
    <message>
        <source>Rotação à esquerda</source>
        <translation>Left rotation</translation>
    </message>
    <message>
        <source>Rotação à direita em %1</source>
        <translation>Right rotation at %1</translation>
    </message>
    <message>
        <source>Rotação à direita</source>
        <translation>Right rotation</translation>
    </message>
    <message>
        <source>Busca de %1</source>
        <translation>Search for %1</translation>
    </message>
    <message>
        <source>Troca de Tipo</source>
        <translation>Change of Kind</translation>
    </message>
    <message>
        <source>Largura da Árvore</source>
        <translation>Tree Width</translation>
    </message>
</context>
<context>
    <name>Dialogo</name>
    <message>
        <source>Salvar Como</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Abrir Arquivo</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Arquivos de texto (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não existe.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Ferramentas</name>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Deletar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Gerar Chaves</source>
        <translation>Generate Keys</translation>
    </message>
    <message>
        <source>Mostrar Passos</source>
        <translation>Show Steps</translation>
    </message>
    <message>
        <source>Exportar Figura</source>
        <translation>Export Figure</translation>
    </message>
    <message>
        <source>Em Todas as Janelas</source>
        <translation>In All Windows</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>O campo de entrada está cheio: ele aceita até %1 caracteres</source>
        <translation>The entry field is full: it takes up to %1 characters</translation>
    </message>
    <message>
        <source>Colado só o que cabe no campo (%1 caracteres): %2 pedaço ficou de fora</source>
        <translation>Pasted only what fits in the field (%1 characters): %2 piece was left out</translation>
    </message>
    <message>
        <source>Colado só o que cabe no campo (%1 caracteres): %2 pedaços ficaram de fora</source>
        <translation>Pasted only what fits in the field (%1 characters): %2 pieces were left out</translation>
    </message>
    <message>
        <source>Digitação</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2.</source>
        <translation>Could not open the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Só os primeiros %1 bytes de &quot;%2&quot; foram lidos: o campo não guarda mais.</source>
        <translation>Only the first %1 bytes of &quot;%2&quot; were read: the field holds no more.</translation>
    </message>
    <message>
        <source>O arquivo tem mais texto do que o campo; substituir?</source>
        <translation>The file holds more text than the field; replace it?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source> O arquivo anterior não foi alterado.</source>
        <translation> The previous file was not changed.</translation>
    </message>
    <message>
        <source>%1 não está contido em nenhuma das %3 janela</source>
        <translation>%1 is not in the %3 window</translation>
    </message>
    <message>
        <source>%1 não está contido em nenhuma das %3 janelas</source>
        <translation>%1 is not in any of the %3 windows</translation>
    </message>
    <message>
        <source>%1 está contido em %2 de %3 janela</source>
        <translation>%1 is in %2 of %3 window</translation>
    </message>
    <message>
        <source>%1 está contido em %2 de %3 janelas</source>
        <translation>%1 is in %2 of %3 windows</translation>
    </message>
</context>
<context>
    <name>Janela</name>
    <message>
        <source>Entrada de Dados</source>
        <translation>Data Entry</translation>
    </message>
    <message>
        <source>Sobre o Quelvo</source>
        <translation>About Quelvo</translation>
    </message>
    <message>
        <source>Quelvo de Árvores</source>
        <translation>Quelvo Trees</translation>
    </message>
</context>
<context>
    <name>LinhaDeComando</name>
    <message>
        <source>quelvo: idioma desconhecido em --idioma: &quot;%1&quot; (pt ou en)</source>
        <translation>quelvo: unknown language in --idioma: &quot;%1&quot; (pt or en)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Abrir ...</source>
        <translation>Open ...</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salvar Como ... </source>
        <translation>Save As ... </translation>
    </message>
    <message>
        <source>&amp;Exportar Figura ...</source>
        <translation>&amp;Export Figure ...</translation>
    </message>
    <message>
        <source>Exportar Figura com &amp;Fundo ...</source>
        <translation>Export Figure with &amp;Background ...</translation>
    </message>
    <message>
        <source>Copiar Figura</source>
        <translation>Copy Figure</translation>
    </message>
    <message>
        <source>Exportar &amp;Passos ...</source>
        <translation>Export &amp;Steps ...</translation>
    </message>
    <message>
        <source>Imprimir ...</source>
        <translation>Print ...</translation>
    </message>
    <message>
        <source>&amp;Visualizar Impressão</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>A&amp;brir Sessão ...</source>
        <translation>Open Sess&amp;ion ...</translation>
    </message>
    <message>
        <source>Salvar &amp;Sessão ...</source>
        <translation>Save Sessi&amp;on ...</translation>
    </message>
    <message>
        <source>Fechar Janela</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>&amp;Tipos</source>
        <translation>&amp;Trees</translation>
    </message>
    <message>
        <source>Árvore de &amp;Busca Binária</source>
        <translation>&amp;Binary Search Tree</translation>
    </message>
    <message>
        <source>Árvore &amp;Verde-Amarela</source>
        <translation>&amp;Green-Yellow (Red-Black) Tree</translation>
    </message>
    <message>
        <source>&amp;Heap</source>
        <translation>&amp;Heap</translation>
    </message>
    <message>
        <source>&amp;Prefix Code Tree (Huffman&apos;s algorithm)</source>
        <translation>&amp;Prefix Code Tree (Huffman&apos;s Algorithm)</translation>
    </message>
    <message>
        <source>B-&amp;Tree</source>
        <translation>B-&amp;Tree</translation>
    </message>
    <message>
        <source>Árvore &amp;AVL</source>
        <translation>&amp;AVL Tree</translation>
    </message>
    <message>
        <source>Á&amp;rvore B+ ...</source>
        <translation>B+ T&amp;ree ...</translation>
    </message>
    <message>
        <source>Árvore &amp;Splay</source>
        <translation>&amp;Splay Tree</translation>
    </message>
    <message>
        <source>Tr&amp;eap</source>
        <translation>Tr&amp;eap</translation>
    </message>
    <message>
        <source>&amp;Manter as Chaves</source>
        <translation>&amp;Keep the Keys</translation>
    </message>
    <message>
        <source>&amp;Operações</source>
        <translation>&amp;Operations</translation>
    </message>
    <message>
        <source>Inserção</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Deleção</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Busca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Sucessor</source>
        <translation>Successor</translation>
    </message>
    <message>
        <source>Antecessor</source>
        <translation>Predecessor</translation>
    </message>
    <message>
        <source>&amp;Primeiro</source>
        <translation>&amp;First</translation>
    </message>
    <message>
        <source>&amp;Ultimo</source>
        <translation>&amp;Last</translation>
    </message>
    <message>
        <source>Em &amp;Todas as Janelas</source>
        <translation>In &amp;All Windows</translation>
    </message>
    <message>
        <source>Mostrar &amp;Violação</source>
        <translation>Show &amp;Violation</translation>
    </message>
    <message>
        <source>Tabela de &amp;Códigos</source>
        <translation>&amp;Code Table</translation>
    </message>
    <message>
        <source>Descrever Árvore</source>
        <translation>Describe Tree</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Desfazer &amp;Em Todas as Janelas</source>
        <translation>Undo in All &amp;Windows</translation>
    </message>
    <message>
        <source>Gerar Chaves ...</source>
        <translation>Generate Keys ...</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Largura Arvore</source>
        <translation>Tree &amp;Width</translation>
    </message>
    <message>
        <source>Desativa Arvores Tim&amp;bradas</source>
        <translation>Hide the &amp;Background Picture</translation>
    </message>
    <message>
        <source>A&amp;justar Largura</source>
        <translation>&amp;Fit Width</translation>
    </message>
    <message>
        <source>&amp;Mostrar Passos</source>
        <translation>Show &amp;Steps</translation>
    </message>
    <message>
        <source>&amp;Cores</source>
        <translation>&amp;Colors</translation>
    </message>
    <message>
        <source>&amp;Padrão</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>&amp;Alto Contraste</source>
        <translation>&amp;High Contrast</translation>
    </message>
    <message>
        <source>&amp;Tamanho das Chaves</source>
        <translation>&amp;Key Size</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <source>12&amp;5 %</source>
        <translation>12&amp;5%</translation>
    </message>
    <message>
        <source>15&amp;0 %</source>
        <translation>15&amp;0%</translation>
    </message>
    <message>
        <source>&amp;200 %</source>
        <translation>&amp;200%</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Português</source>
        <translation>&amp;Português</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Exercícios</source>
        <translation>&amp;Exercises</translation>
    </message>
    <message>
        <source>&amp;Novo Exercício ...</source>
        <translation>&amp;New Exercise ...</translation>
    </message>
    <message>
        <source>Abrir &amp;Código ...</source>
        <translation>Open &amp;Code ...</translation>
    </message>
    <message>
        <source>&amp;Folha para Imprimir ...</source>
        <translation>Printable &amp;Sheet ...</translation>
    </message>
    <message>
        <source>&amp;Janelas</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>&amp;Lado a Lado</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>Em &amp;Cascata</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Comparar &amp;Tipos</source>
        <translation>Compare &amp;Kinds</translation>
    </message>
    <message>
        <source>&amp;Entrada de Dados</source>
        <translation>&amp;Data Entry</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Conteúdo</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Sobre ...</source>
        <translation>&amp;About ...</translation>
    </message>
    <message>
        <source>Ativa Arvores Tim&amp;bradas</source>
        <translation>Show the &amp;Background Picture</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Refazer %1</source>
        <translation>Redo %1</translation>
    </message>
</context>
<context>
    <name>Tipos</name>
    <message>
        <source>Arvore de Busca Binaria (%i) </source>
        <translation>Binary Search Tree (%i) </translation>
    </message>
    <message>
        <source>Arvore Verde-Amarela (%i) </source>
        <translation>Green-Yellow Tree (%i) </translation>
    </message>
    <message>
        <source>Heap (%i) </source>
        <translation>Heap (%i) </translation>
    </message>
    <message>
        <source>Prefix Code Tree (%i) </source>
        <translation>Prefix Code Tree (%i) </translation>
    </message>
    <message>
        <source>B-Tree GM=%i (%i)</source>
        <translation>B-Tree t=%i (%i)</translation>
    </message>
    <message>
        <source>Árvore AVL (%i)</source>
        <translation>AVL Tree (%i)</translation>
    </message>
    <message>
        <source>Árvore B+ GM=%i (%i)</source>
        <translation>B+ Tree t=%i (%i)</translation>
    </message>
    <message>
        <source>Árvore Splay (%i)</source>
        <translation>Splay Tree (%i)</translation>
    </message>
    <message>
        <source>Treap (%i)</source>
        <translation>Treap (%i)</translation>
    </message>
</context>
</TS>
