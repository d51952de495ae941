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
    <name>Arquivo</name>
    <message>
        <source>não é um arquivo comum</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>não há mais espaço no disco</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>a cota de disco acabou</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>o arquivo passaria do tamanho permitido</source>
        <translation>the file would exceed the size allowed</translation>
    </message>
    <message>
        <source>sem permissão</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>o disco só permite leitura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>a pasta ou o arquivo não existe</source>
        <translation>the folder or the file does not exist</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>o nome é longo demais</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>links simbólicos demais no caminho</source>
        <translation>too many symbolic links in the path</translation>
    </message>
    <message>
        <source>erro de leitura ou gravação no dispositivo</source>
        <translation>input/output error on the device</translation>
    </message>
    <message>
        <source>arquivos abertos demais</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>falta memória</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>o arquivo está em uso</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>o dispositivo está ocupado</source>
        <translation>the device is busy</translation>
    </message>
    <message>
        <source>o dispositivo não existe</source>
        <translation>the device does not exist</translation>
    </message>
    <message>
        <source>erro do sistema %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar &quot;%1&quot;: %2.</source>
        <translation>Could not write &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>tem mais de %1 MiB, mais do que o programa lê</source>
        <translation>it is larger than %1 MiB, more than the program reads</translation>
    </message>
    <message>
        <source>tem mais de %1 bytes, mais do que o programa lê</source>
        <translation>it is larger than %1 bytes, more than the program reads</translation>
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
    <name>Chaves</name>
    <message>
        <source> e mais %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Ignorado: </source>
        <translation>Skipped: </translation>
    </message>
    <message>
        <source>Ignorados: </source>
        <translation>Skipped: </translation>
    </message>
    <message>
        <source>não é número</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>não são números</source>
        <translation>not numbers</translation>
    </message>
    <message>
        <source>fora de -32768 a 32767</source>
        <translation>outside -32768 to 32767</translation>
    </message>
    <message>
        <source>a busca usa só a primeira chave</source>
        <translation>the search uses only the first key</translation>
    </message>
</context>
<context>
    <name>Descricao</name>
    <message>
        <source>. Marcado: %1</source>
        <translation>. Marked: %1</translation>
    </message>
    <message>
        <source>Nó %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>&amp;Deletar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Buscar %1</source>
        <translation>&amp;Search for %1</translation>
    </message>
    <message>
        <source>Rotação à &amp;esquerda (Sucessor)</source>
        <translation>&amp;Left rotation (Successor)</translation>
    </message>
    <message>
        <source>Rotação à di&amp;reita (Antecessor)</source>
        <translation>&amp;Right rotation (Predecessor)</translation>
    </message>
    <message>
        <source>Descrição: %1</source>
        <translation>Description: %1</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>(sem chaves)</source>
        <translation>(no keys)</translation>
    </message>
    <message>
        <source> verde</source>
        <translation> green</translation>
    </message>
    <message>
        <source> amarela</source>
        <translation> yellow</translation>
    </message>
    <message>
        <source> amarelo</source>
        <translation> yellow</translation>
    </message>
    <message>
        <source>%1 vazia</source>
        <translation>%1, empty</translation>
    </message>
    <message>
        <source>todas valem</source>
        <translation>all hold</translation>
    </message>
    <message>
        <source>não vale %1</source>
        <translation>broken: %1</translation>
    </message>
    <message>
        <source>1 nó</source>
        <translation>1 node</translation>
    </message>
    <message>
        <source>%1 nós</source>
        <translation>%1 nodes</translation>
    </message>
    <message>
        <source>%1 com %2, %3, altura %4, raiz %5; regras: %6</source>
        <translation>%1 with %2, %3, height %4, root %5; rules: %6</translation>
    </message>
    <message>
        <source>1 chave</source>
        <translation>1 key</translation>
    </message>
    <message>
        <source>%1 chaves</source>
        <translation>%1 keys</translation>
    </message>
    <message>
        <source>%1 com %2, altura %3, raiz %4; regras: %5</source>
        <translation>%1 with %2, height %3, root %4; rules: %5</translation>
    </message>
    <message>
        <source>nenhum nó marcado</source>
        <translation>no node marked</translation>
    </message>
    <message>
        <source>, pai %1</source>
        <translation>, parent %1</translation>
    </message>
    <message>
        <source>, raiz</source>
        <translation>, root</translation>
    </message>
    <message>
        <source>, folha</source>
        <translation>, leaf</translation>
    </message>
    <message>
        <source>, filhos %1 e %2</source>
        <translation>, children %1 and %2</translation>
    </message>
    <message>
        <source>, filho esquerdo %1</source>
        <translation>, left child %1</translation>
    </message>
    <message>
        <source>, filho direito %1</source>
        <translation>, right child %1</translation>
    </message>
    <message>
        <source>(vazia)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>esquerdo: </source>
        <translation>left: </translation>
    </message>
    <message>
        <source>direito: </source>
        <translation>right: </translation>
    </message>
    <message>
        <source> (marcado)</source>
        <translation> (marked)</translation>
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
    <name>Difusao</name>
    <message>
        <source>Em Todas as Janelas: a Prefix Code Tree ficou de fora, pois o texto só tem chaves</source>
        <translation>In All Windows: the Prefix Code Tree was left out, as the text has only keys</translation>
    </message>
    <message>
        <source>Em Todas as Janelas: as %1 Prefix Code Trees ficaram de fora, pois o texto só tem chaves</source>
        <translation>In All Windows: the %1 Prefix Code Trees were left out, as the text has only keys</translation>
    </message>
</context>
<context>
    <name>Exercicios</name>
    <message>
        <source>Código: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>Resposta: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <source>Resposta:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>a quantidade de exercícios deve ser de 1 a %1</source>
        <translation>the number of exercises must be from 1 to %1</translation>
    </message>
    <message>
        <source>nenhum dos exercícios pedidos se aplica aos tipos de árvore dados</source>
        <translation>none of the exercises asked for applies to the tree kinds given</translation>
    </message>
    <message>
        <source> — Gabarito</source>
        <translation> — Answer Key</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>o documento não pôde ser feito</source>
        <translation>the document could not be made</translation>
    </message>
    <message>
        <source>Árvore de Busca Binária</source>
        <translation>Binary Search Tree</translation>
    </message>
    <message>
        <source>Árvore Verde-Amarela</source>
        <translation>Green-Yellow (Red-Black) Tree</translation>
    </message>
    <message>
        <source>Heap</source>
        <translation>Heap</translation>
    </message>
    <message>
        <source>Prefix Code Tree (Huffman&apos;s algorithm)</source>
        <translation>Prefix Code Tree (Huffman&apos;s algorithm)</translation>
    </message>
    <message>
        <source>B-Tree</source>
        <translation>B-Tree</translation>
    </message>
    <message>
        <source>%1 (até %2 nós)</source>
        <translation>%1 (up to %2 nodes)</translation>
    </message>
    <message>
        <source>Novo Exercício</source>
        <translation>New Exercise</translation>
    </message>
    <message>
        <source>Árvore:</source>
        <translation>Tree:</translation>
    </message>
    <message>
        <source>Exercício:</source>
        <translation>Exercise:</translation>
    </message>
    <message>
        <source>Dificuldade:</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>Folha para Imprimir</source>
        <translation>Printable Sheet</translation>
    </message>
    <message>
        <source>Árvores:</source>
        <translation>Trees:</translation>
    </message>
    <message>
        <source>Exercícios:</source>
        <translation>Exercises:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Exercícios</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Título:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Abrir Código</source>
        <translation>Open Code</translation>
    </message>
    <message>
        <source>Código do exercício (por exemplo VA-PINTE-2-81734):</source>
        <translation>The exercise&apos;s code (for example VA-PINTE-2-81734):</translation>
    </message>
    <message>
        <source>folha.pdf</source>
        <translation>sheet.pdf</translation>
    </message>
    <message>
        <source>Folha e gabarito em PDF (*.pdf);;Exercícios e respostas em JSON (*.json)</source>
        <translation>Sheet and answer key as PDF (*.pdf);;Exercises and answers as JSON (*.json)</translation>
    </message>
    <message>
        <source>%1: %2 de %3</source>
        <translation>%1: %2 of %3</translation>
    </message>
    <message>
        <source>Árvore do exercício</source>
        <translation>The exercise&apos;s tree</translation>
    </message>
    <message>
        <source>Sucessor</source>
        <translation>Successor</translation>
    </message>
    <message>
        <source>Rotação à esquerda no nó escolhido (Ctrl+Direita)</source>
        <translation>Left rotation at the chosen node (Ctrl+Right)</translation>
    </message>
    <message>
        <source>Antecessor</source>
        <translation>Predecessor</translation>
    </message>
    <message>
        <source>Rotação à direita no nó escolhido (Ctrl+Esquerda)</source>
        <translation>Right rotation at the chosen node (Ctrl+Left)</translation>
    </message>
    <message>
        <source>Trocar Cor</source>
        <translation>Switch Colour</translation>
    </message>
    <message>
        <source>Troca a cor do nó escolhido (T)</source>
        <translation>Switches the chosen node&apos;s colour (T)</translation>
    </message>
    <message>
        <source>Recomeçar</source>
        <translation>Start Over</translation>
    </message>
    <message>
        <source>0s e 1s, da raiz até a folha</source>
        <translation>0s and 1s, from the root to the leaf</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Impossível</source>
        <translation>Impossible</translation>
    </message>
    <message>
        <source>Conferir</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Mostrar Resposta</source>
        <translation>Show Answer</translation>
    </message>
    <message>
        <source>Próximo</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Exercício %1</source>
        <translation>Exercise %1</translation>
    </message>
    <message>
        <source>%1 (%2) — código %3
%4</source>
        <translation>%1 (%2) — code %3
%4</translation>
    </message>
    <message>
        <source>subárvore %1</source>
        <translation>subtree %1</translation>
    </message>
    <message>
        <source>lugar vazio à esquerda de %1</source>
        <translation>empty place left of %1</translation>
    </message>
    <message>
        <source>lugar vazio à direita de %1</source>
        <translation>empty place right of %1</translation>
    </message>
    <message>
        <source>folha &apos;%1&apos;, %2</source>
        <translation>leaf &apos;%1&apos;, %2</translation>
    </message>
    <message>
        <source>nó %1</source>
        <translation>node %1</translation>
    </message>
    <message>
        <source>, amarelo</source>
        <translation>, yellow</translation>
    </message>
    <message>
        <source>, verde</source>
        <translation>, green</translation>
    </message>
    <message>
        <source>Escolha um nó primeiro: clique nele, ou leve o cursor com as setas e aperte Espaço.</source>
        <translation>Choose a node first: click it, or move the cursor to it with the arrow keys and press Space.</translation>
    </message>
    <message>
        <source>%1 (movimento %2).</source>
        <translation>%1 (move %2).</translation>
    </message>
    <message>
        <source>Escolha um dos passos.</source>
        <translation>Choose one of the steps.</translation>
    </message>
    <message>
        <source>- Resposta de %1</source>
        <translation>- Answer to %1</translation>
    </message>
    <message>
        <source>esse caminho sai da árvore</source>
        <translation>that path leaves the tree</translation>
    </message>
    <message>
        <source>esse caminho para num nó interno, antes de chegar a uma folha</source>
        <translation>that path stops at an internal node, before it reaches a leaf</translation>
    </message>
    <message>
        <source>esse é o código de &apos;%1&apos;</source>
        <translation>that is the code of &apos;%1&apos;</translation>
    </message>
    <message>
        <source>A árvore de códigos do texto &quot;%1&quot;. Qual o código de &apos;%2&apos;? Digite 0 para cada passo à esquerda e 1 para cada passo à direita, a partir da raiz.</source>
        <translation>The code tree of the text &quot;%1&quot;. What is the code of &apos;%2&apos;? Type 0 for each step to the left and 1 for each step to the right, from the root.</translation>
    </message>
    <message>
        <source>Errado: um código só tem 0s e 1s; o de %1 é %2.</source>
        <translation>Wrong: a code has only 0s and 1s; the code of %1 is %2.</translation>
    </message>
    <message>
        <source>Certo: da raiz até a folha %1 o caminho é %2 (0 à esquerda, 1 à direita).</source>
        <translation>Right: from the root to the leaf %1 the path is %2 (0 to the left, 1 to the right).</translation>
    </message>
    <message>
        <source>Errado: o código de %1 é %2.</source>
        <translation>Wrong: the code of %1 is %2.</translation>
    </message>
    <message>
        <source>Errado: o código de %1 é %2; %3.</source>
        <translation>Wrong: the code of %1 is %2; %3.</translation>
    </message>
    <message>
        <source>A chave %1 foi deletada como numa árvore de busca, sem o conserto das cores. Conserte a árvore com rotações (Sucessor, Antecessor) e trocas de cor até que todas as regras valham.</source>
        <translation>Key %1 was deleted as in a plain search tree, without the colour fix-up. Fix the tree with rotations (Successor, Predecessor) and colour switches until every rule holds.</translation>
    </message>
    <message>
        <source>A chave %1 foi inserida (um nó verde novo) como numa árvore de busca, sem o conserto das cores. Conserte a árvore com rotações (Sucessor, Antecessor) e trocas de cor até que todas as regras valham.</source>
        <translation>Key %1 was inserted (a new green node) as in a plain search tree, without the colour fix-up. Fix the tree with rotations (Successor, Predecessor) and colour switches until every rule holds.</translation>
    </message>
    <message>
        <source>Errado: %1.</source>
        <translation>Wrong: %1.</translation>
    </message>
    <message>
        <source>Certo: todas as regras valem, com %1; %2.</source>
        <translation>Right: every rule holds, with %1; %2.</translation>
    </message>
    <message>
        <source>Errado: depois de %1, %2; %3.</source>
        <translation>Wrong: after %1, %2; %3.</translation>
    </message>
    <message>
        <source>a árvore não tem o nó %1</source>
        <translation>the tree has no node %1</translation>
    </message>
    <message>
        <source>rotação à esquerda impossível: %1 não tem filho à direita</source>
        <translation>no left rotation possible: %1 has no right child</translation>
    </message>
    <message>
        <source>rotação à direita impossível: %1 não tem filho à esquerda</source>
        <translation>no right rotation possible: %1 has no left child</translation>
    </message>
    <message>
        <source>Rotação à esquerda em %1</source>
        <translation>Left rotation at %1</translation>
    </message>
    <message>
        <source>Rotação à direita em %1</source>
        <translation>Right rotation at %1</translation>
    </message>
    <message>
        <source>Troca a cor de %1</source>
        <translation>Switch the colour of %1</translation>
    </message>
    <message>
        <source>não há irmão à esquerda</source>
        <translation>there is no left sibling</translation>
    </message>
    <message>
        <source>não há irmão à direita</source>
        <translation>there is no right sibling</translation>
    </message>
    <message>
        <source>%1 e %2: %3 desce do pai e %4 sobe do irmão</source>
        <translation>%1 and %2: %3 comes down from the parent and %4 moves up from the sibling</translation>
    </message>
    <message>
        <source>%1 e %2, nenhum pode emprestar: o filho, a chave %3 do pai e um irmão viram um só nó</source>
        <translation>%1 and %2, so neither can lend: the child, the parent&apos;s key %3 and a sibling become one node</translation>
    </message>
    <message>
        <source>Certo: esse irmão também pode emprestar; o programa faz &quot;%1&quot; (%2).</source>
        <translation>Right: that sibling can lend too; the program does &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Certo: &quot;%1&quot;, pois %2.</source>
        <translation>Right: &quot;%1&quot;, because %2.</translation>
    </message>
    <message>
        <source>Errado: &quot;%1&quot;, pois %2.</source>
        <translation>Wrong: &quot;%1&quot;, because %2.</translation>
    </message>
    <message>
        <source>Certo: %1.</source>
        <translation>Right: %1.</translation>
    </message>
    <message>
        <source>a regra &quot;%1&quot; falha</source>
        <translation>the rule &quot;%1&quot; fails</translation>
    </message>
    <message>
        <source>a regra &quot;%1&quot; falha (%2)</source>
        <translation>the rule &quot;%1&quot; fails (%2)</translation>
    </message>
    <message>
        <source>a regra &quot;%1&quot; falha no nó %2</source>
        <translation>the rule &quot;%1&quot; fails at node %2</translation>
    </message>
    <message>
        <source>a regra &quot;%1&quot; falha no nó %2 (%3)</source>
        <translation>the rule &quot;%1&quot; fails at node %2 (%3)</translation>
    </message>
    <message>
        <source>Pinte a árvore</source>
        <translation>Colour the Tree</translation>
    </message>
    <message>
        <source>Onde entra?</source>
        <translation>Where Does It Go?</translation>
    </message>
    <message>
        <source>Percurso</source>
        <translation>Traversal</translation>
    </message>
    <message>
        <source>Qual o próximo passo?</source>
        <translation>What Is the Next Step?</translation>
    </message>
    <message>
        <source>Qual chave sobe?</source>
        <translation>Which Key Moves Up?</translation>
    </message>
    <message>
        <source>Conserte a árvore</source>
        <translation>Fix the Tree</translation>
    </message>
    <message>
        <source>Empresta ou junta?</source>
        <translation>Borrow or Merge?</translation>
    </message>
    <message>
        <source>Una as duas menores</source>
        <translation>Join the Two Smallest</translation>
    </message>
    <message>
        <source>Qual o código de c?</source>
        <translation>What Is the Code of c?</translation>
    </message>
    <message>
        <source>Extraia o mínimo</source>
        <translation>Extract the Minimum</translation>
    </message>
    <message>
        <source>Insira K</source>
        <translation>Insert K</translation>
    </message>
    <message>
        <source>Fácil</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Médio</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Difícil</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>código de exercício malformado: %1 (a forma é TIPO-EXERCICIO-DIFICULDADE-SEMENTE, como VA-PINTE-2-81734)</source>
        <translation>malformed exercise code: %1 (the form is KIND-EXERCISE-DIFFICULTY-SEED, as in VA-PINTE-2-81734)</translation>
    </message>
    <message>
        <source>código de exercício %1: tipo de árvore desconhecido &quot;%2&quot; (use BST, VA, HEAP, PREFIX ou BTREE)</source>
        <translation>exercise code %1: unknown tree kind &quot;%2&quot; (use BST, VA, HEAP, PREFIX or BTREE)</translation>
    </message>
    <message>
        <source>código de exercício %1: exercício desconhecido &quot;%2&quot;</source>
        <translation>exercise code %1: unknown exercise &quot;%2&quot;</translation>
    </message>
    <message>
        <source>código de exercício %1: &quot;%2&quot; não se aplica a esse tipo de árvore</source>
        <translation>exercise code %1: &quot;%2&quot; does not apply to that tree kind</translation>
    </message>
    <message>
        <source>código de exercício %1: a dificuldade deve ser 1, 2 ou 3</source>
        <translation>exercise code %1: the difficulty must be 1, 2 or 3</translation>
    </message>
    <message>
        <source>código de exercício %1: a semente deve ser um número de 0 a %2</source>
        <translation>exercise code %1: the seed must be a number from 0 to %2</translation>
    </message>
    <message>
        <source>em ordem</source>
        <translation>in inorder</translation>
    </message>
    <message>
        <source>em pré-ordem</source>
        <translation>in preorder</translation>
    </message>
    <message>
        <source>em pós-ordem</source>
        <translation>in postorder</translation>
    </message>
    <message>
        <source>em ordem de nível</source>
        <translation>in level order</translation>
    </message>
    <message>
        <source>Em que folha entra a chave %1? Clique na folha.</source>
        <translation>Which leaf does key %1 go into? Click the leaf.</translation>
    </message>
    <message>
        <source>Inserida a chave %1, onde ela para depois de subir? Clique no nó onde ela fica, ou no lugar vazio se ela não sobe.</source>
        <translation>Once key %1 is inserted, where does it stop after sifting up? Click the node where it ends up, or the empty place if it does not move up.</translation>
    </message>
    <message>
        <source>Onde entra a chave %1, antes do conserto das cores? Clique no lugar vazio onde ela é pendurada.</source>
        <translation>Where does key %1 go, before the colours are fixed? Click the empty place where it is hung.</translation>
    </message>
    <message>
        <source>Onde entra a chave %1? Clique no lugar vazio onde ela é pendurada.</source>
        <translation>Where does key %1 go? Click the empty place where it is hung.</translation>
    </message>
    <message>
        <source>a chave %1 desce até a folha que começa por %2</source>
        <translation>key %1 goes down to the leaf that starts with %2</translation>
    </message>
    <message>
        <source>a chave %1 sobe até o lugar do nó %2</source>
        <translation>key %1 moves up to the place of node %2</translation>
    </message>
    <message>
        <source>a chave %1 fica no novo último lugar, à esquerda do nó %2</source>
        <translation>key %1 stays in the new last place, left of node %2</translation>
    </message>
    <message>
        <source>a chave %1 fica no novo último lugar, à direita do nó %2</source>
        <translation>key %1 stays in the new last place, right of node %2</translation>
    </message>
    <message>
        <source>a chave %1 desce até o nó %2 e entra à esquerda dele</source>
        <translation>key %1 goes down to node %2 and goes in on its left</translation>
    </message>
    <message>
        <source>a chave %1 desce até o nó %2 e entra à direita dele</source>
        <translation>key %1 goes down to node %2 and goes in on its right</translation>
    </message>
    <message>
        <source>Na folha que começa por %1.</source>
        <translation>In the leaf that starts with %1.</translation>
    </message>
    <message>
        <source>No lugar do nó %1.</source>
        <translation>In the place of node %1.</translation>
    </message>
    <message>
        <source>No lugar vazio à esquerda do nó %1.</source>
        <translation>In the empty place left of node %1.</translation>
    </message>
    <message>
        <source>No lugar vazio à direita do nó %1.</source>
        <translation>In the empty place right of node %1.</translation>
    </message>
    <message>
        <source>Clique nos nós %1.</source>
        <translation>Click the nodes %1.</translation>
    </message>
    <message>
        <source>Errado: a árvore tem só %1 nós.</source>
        <translation>Wrong: the tree has only %1 nodes.</translation>
    </message>
    <message>
        <source>Errado: o %1º nó %2 é %3, não %4.</source>
        <translation>Wrong: node number %1 %2 is %3, not %4.</translation>
    </message>
    <message>
        <source>Até aqui, certo; falta 1 nó.</source>
        <translation>Right so far; 1 node to go.</translation>
    </message>
    <message>
        <source>Até aqui, certo; faltam %1 nós.</source>
        <translation>Right so far; %1 nodes to go.</translation>
    </message>
    <message>
        <source>abaixo do nó %1 há um caminho de %2 nós e outro de %3, e nenhum caminho pode ter mais que o dobro de nós de outro</source>
        <translation>below node %1 there is a path of %2 nodes and another of %3, and no path may have more than twice as many nodes as another</translation>
    </message>
    <message>
        <source>nenhuma escolha de cores cumpre as duas regras ao mesmo tempo</source>
        <translation>no choice of colours meets both rules at once</translation>
    </message>
    <message>
        <source>Pinte cada nó de verde ou de amarelo de modo que a árvore seja uma árvore verde-amarela válida, ou responda &quot;Impossível&quot; se não houver como.</source>
        <translation>Colour each node green or yellow so that the tree is a valid green-yellow (red-black) tree, or answer &quot;Impossible&quot; if there is no way.</translation>
    </message>
    <message>
        <source>Certo: é impossível, pois %1.</source>
        <translation>Right: it is impossible, because %1.</translation>
    </message>
    <message>
        <source>Errado: há uma pintura válida, por exemplo com amarelos %1 e os demais verdes.</source>
        <translation>Wrong: there is a valid colouring, for example with %1 yellow and the others green.</translation>
    </message>
    <message>
        <source> Nenhuma pintura serve: %1.</source>
        <translation> No colouring works: %1.</translation>
    </message>
    <message>
        <source>Impossível: %1.</source>
        <translation>Impossible: %1.</translation>
    </message>
    <message>
        <source>Amarelos: %1; os demais verdes.</source>
        <translation>Yellow: %1; the others green.</translation>
    </message>
    <message>
        <source>Compara %1 com o nó %2</source>
        <translation>Compare %1 with the node %2</translation>
    </message>
    <message>
        <source>segue pelo único filho</source>
        <translation>go on through the only child</translation>
    </message>
    <message>
        <source>%1 ≤ %2, segue pelo primeiro filho</source>
        <translation>%1 ≤ %2, go on through the first child</translation>
    </message>
    <message>
        <source>%1 &gt; %2, segue pelo último filho</source>
        <translation>%1 &gt; %2, go on through the last child</translation>
    </message>
    <message>
        <source>%1 fica entre %2 e %3, segue pelo filho entre eles</source>
        <translation>%1 lies between %2 and %3, go on through the child between them</translation>
    </message>
    <message>
        <source>Compara %1 com %2</source>
        <translation>Compare %1 with %2</translation>
    </message>
    <message>
        <source>%1 &lt; %2, segue à esquerda</source>
        <translation>%1 &lt; %2, go left</translation>
    </message>
    <message>
        <source>%1 &gt; %2, segue à direita</source>
        <translation>%1 &gt; %2, go right</translation>
    </message>
    <message>
        <source>Liga %1 como raiz</source>
        <translation>Link %1 as the root</translation>
    </message>
    <message>
        <source>Liga %1 à esquerda de %2</source>
        <translation>Link %1 left of %2</translation>
    </message>
    <message>
        <source>Liga %1 à direita de %2</source>
        <translation>Link %1 right of %2</translation>
    </message>
    <message>
        <source>%1 fica verde</source>
        <translation>%1 turns green</translation>
    </message>
    <message>
        <source>%1 fica amarelo</source>
        <translation>%1 turns yellow</translation>
    </message>
    <message>
        <source>%1 sobe para o lugar de %2</source>
        <translation>%1 moves up into the place of %2</translation>
    </message>
    <message>
        <source>%1 &lt; %2, a menor sobe</source>
        <translation>%1 &lt; %2, the smaller moves up</translation>
    </message>
    <message>
        <source>o nó cheio fica %1 e %2, e %3 sobe para o pai</source>
        <translation>the full node becomes %1 and %2, and %3 moves up into the parent</translation>
    </message>
    <message>
        <source>a folha fica %1</source>
        <translation>the leaf becomes %1</translation>
    </message>
    <message>
        <source>A árvore cresce</source>
        <translation>The tree grows</translation>
    </message>
    <message>
        <source>a nova raiz é %1</source>
        <translation>the new root is %1</translation>
    </message>
    <message>
        <source>a inserção termina aí</source>
        <translation>the insertion ends there</translation>
    </message>
    <message>
        <source>Inserindo a chave %1, antes do primeiro passo. Qual é o próximo passo?</source>
        <translation>Inserting key %1, before the first step. What is the next step?</translation>
    </message>
    <message>
        <source>Inserindo a chave %1, a reprodução parou depois do passo %2. Qual é o próximo passo?</source>
        <translation>Inserting key %1, the playback stopped after the step %2. What is the next step?</translation>
    </message>
    <message>
        <source>o próximo passo é %1, pois %2</source>
        <translation>the next step is %1, because %2</translation>
    </message>
    <message>
        <source>o próximo passo é %1 (%2)</source>
        <translation>the next step is %1 (%2)</translation>
    </message>
    <message>
        <source>Inserindo a chave %1, a descida encontra o nó cheio [%2], que se divide. Qual chave sobe para o pai?</source>
        <translation>Inserting key %1, the descent meets the full node [%2], which splits. Which key moves up into the parent?</translation>
    </message>
    <message>
        <source>a chave do meio das %1 sobe; as %2 menores e as %2 maiores ficam em dois nós</source>
        <translation>the middle one of the %1 keys moves up; the %2 smaller and the %2 larger stay in two nodes</translation>
    </message>
    <message>
        <source>sobe %1, pois %2</source>
        <translation>%1 moves up, because %2</translation>
    </message>
    <message>
        <source>Nada a consertar: a inserção termina</source>
        <translation>Nothing to fix: the insertion ends</translation>
    </message>
    <message>
        <source>Recoloração a partir de %1</source>
        <translation>Recolouring from %1</translation>
    </message>
    <message>
        <source>Troca de %1 com %2</source>
        <translation>Swap %1 with %2</translation>
    </message>
    <message>
        <source>Divisão de um nó cheio, subindo %1</source>
        <translation>Split of a full node, %1 moving up</translation>
    </message>
    <message>
        <source>%1 entra na folha</source>
        <translation>%1 goes into the leaf</translation>
    </message>
    <message>
        <source>Empresta do irmão à esquerda</source>
        <translation>Borrow from the left sibling</translation>
    </message>
    <message>
        <source>Empresta do irmão à direita</source>
        <translation>Borrow from the right sibling</translation>
    </message>
    <message>
        <source>Junta com um irmão</source>
        <translation>Merge with a sibling</translation>
    </message>
    <message>
        <source>Extraia o mínimo: a raiz sai e a última chave, %1, vai para o lugar dela. Clique, em ordem, nas chaves com que %1 troca de lugar ao descer (Conferir quando ela parar).</source>
        <translation>Extract the minimum: the root goes and the last key, %1, takes its place. Click, in order, the keys that %1 swaps places with as it sifts down (Check when it stops).</translation>
    </message>
    <message>
        <source>Insira %1: a chave entra no último lugar. Clique, em ordem, nas chaves com que %1 troca de lugar ao subir (Conferir quando ela parar).</source>
        <translation>Insert %1: the key goes into the last place. Click, in order, the keys that %1 swaps places with as it sifts up (Check when it stops).</translation>
    </message>
    <message>
        <source>Errado: a troca %1 é com %2, não com %3 (desce para o lugar do filho menor).</source>
        <translation>Wrong: swap %1 is with %2, not with %3 (it goes down into the place of the smaller child).</translation>
    </message>
    <message>
        <source>Errado: a troca %1 é com %2, não com %3 (sobe para o lugar do pai).</source>
        <translation>Wrong: swap %1 is with %2, not with %3 (it moves up into the parent&apos;s place).</translation>
    </message>
    <message>
        <source>Certo: %1 troca com nenhuma chave e para.</source>
        <translation>Right: %1 swaps with no key and stops.</translation>
    </message>
    <message>
        <source>Certo: %1 troca com %2 e para.</source>
        <translation>Right: %1 swaps with %2 and stops.</translation>
    </message>
    <message>
        <source>Nenhuma troca.</source>
        <translation>No swaps.</translation>
    </message>
    <message>
        <source>Trocas com %1.</source>
        <translation>Swaps with %1.</translation>
    </message>
    <message>
        <source>As contagens do texto &quot;%1&quot; são %2. Monte a árvore de códigos: a cada rodada, clique nas duas subárvores de menores contagens, que se unem, até sobrar uma só árvore.</source>
        <translation>The counts of the text &quot;%1&quot; are %2. Build the code tree: in each round, click the two subtrees with the smallest counts, which are joined, until a single tree is left.</translation>
    </message>
    <message>
        <source>Errado na rodada %1: escolha duas subárvores diferentes da floresta.</source>
        <translation>Wrong in round %1: choose two different subtrees of the forest.</translation>
    </message>
    <message>
        <source>Errado na rodada %1: as duas menores contagens são %2 e %3, e %4 com %5 somam %6.</source>
        <translation>Wrong in round %1: the two smallest counts are %2 and %3, and %4 with %5 add up to %6.</translation>
    </message>
    <message>
        <source>Até aqui, certo; falta 1 rodada.</source>
        <translation>Right so far; 1 round to go.</translation>
    </message>
    <message>
        <source>Até aqui, certo; faltam %1 rodadas.</source>
        <translation>Right so far; %1 rounds to go.</translation>
    </message>
    <message>
        <source>Certo: cada rodada uniu as duas menores contagens.</source>
        <translation>Right: each round joined the two smallest counts.</translation>
    </message>
    <message>
        <source> Na rodada %1, empatada, o programa, pela ordem do seu heap, uniria %2 com %3.</source>
        <translation> In round %1, a tie, the program would join %2 with %3, by the order of its heap.</translation>
    </message>
    <message>
        <source>%1 com %2</source>
        <translation>%1 with %2</translation>
    </message>
    <message>
        <source>a subárvore %1 da rodada %2</source>
        <translation>the subtree %1 of round %2</translation>
    </message>
    <message>
        <source>Modo de exercício: este comando mudaria a árvore do exercício (&quot;Encerrar&quot; deixa o modo).</source>
        <translation>Exercise mode: this command would change the exercise&apos;s tree (&quot;End&quot; leaves the mode).</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Deixa o exercício: a janela fica com a árvore como está</source>
        <translation>Leaves the exercise: the window keeps the tree as it is</translation>
    </message>
    <message>
        <source>Exercício %1 — %2</source>
        <translation>Exercise %1 — %2</translation>
    </message>
    <message>
        <source>esse caminho chega à folha &apos;%1&apos; com %2 e sobram bits</source>
        <translation>that path reaches the leaf &apos;%1&apos; after %2 and has bits left over</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>A árvore de códigos do texto &quot;%1&quot;. Qual o código de &apos;%2&apos;? Escreva 0 para cada passo à esquerda e 1 para cada passo à direita, a partir da raiz.</source>
        <translation>The code tree of the text &quot;%1&quot;. What is the code of &apos;%2&apos;? Write 0 for each step to the left and 1 for each step to the right, from the root.</translation>
    </message>
    <message>
        <source>o algoritmo usa %1</source>
        <translation>the algorithm uses %1</translation>
    </message>
    <message>
        <source>%1 movimento</source>
        <translation>%1 move</translation>
    </message>
    <message>
        <source>%1 movimentos</source>
        <translation>%1 moves</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <translation>%1 (%2).</translation>
    </message>
    <message>
        <source>Deletando a chave %1, a descida vai entrar no filho %2, que tem só t − 1 = %3. O que se faz antes de descer: empresta do irmão à esquerda, empresta do irmão à direita, ou junta?</source>
        <translation>Deleting key %1, the descent is about to enter child %2, which has only t − 1 = %3. What is done before going down: borrow from the left sibling, borrow from the right sibling, or merge?</translation>
    </message>
    <message>
        <source>%1 chave</source>
        <translation>%1 key</translation>
    </message>
    <message>
        <source>%1 chaves</source>
        <translation>%1 keys</translation>
    </message>
    <message>
        <source>o irmão à esquerda %1 tem %2</source>
        <translation>the left sibling %1 has %2</translation>
    </message>
    <message>
        <source>o irmão à direita %1 tem %2</source>
        <translation>the right sibling %1 has %2</translation>
    </message>
    <message>
        <source>Em que folha entra a chave %1? Marque a folha.</source>
        <translation>Which leaf does key %1 go into? Mark the leaf.</translation>
    </message>
    <message>
        <source>Inserida a chave %1, onde ela para depois de subir? Marque o nó onde ela fica, ou desenhe-a no lugar vazio se ela não sobe.</source>
        <translation>Once key %1 is inserted, where does it stop after sifting up? Mark the node where it ends up, or draw it in the empty place if it does not move up.</translation>
    </message>
    <message>
        <source>Onde entra a chave %1, antes do conserto das cores? Desenhe-a no lugar vazio onde ela é pendurada.</source>
        <translation>Where does key %1 go, before the colours are fixed? Draw it in the empty place where it is hung.</translation>
    </message>
    <message>
        <source>Onde entra a chave %1? Desenhe-a no lugar vazio onde ela é pendurada.</source>
        <translation>Where does key %1 go? Draw it in the empty place where it is hung.</translation>
    </message>
    <message>
        <source>Escreva as chaves dos nós %1.</source>
        <translation>Write the keys of the nodes %1.</translation>
    </message>
    <message>
        <source>Certo: nenhum verde tem filho verde e todo caminho passa por %1.</source>
        <translation>Right: no green node has a green child and every path passes through %1.</translation>
    </message>
    <message>
        <source>%1 amarelo</source>
        <translation>%1 yellow node</translation>
    </message>
    <message>
        <source>%1 amarelos</source>
        <translation>%1 yellow nodes</translation>
    </message>
    <message>
        <source>Extraia o mínimo: a raiz sai e a última chave, %1, vai para o lugar dela. Escreva, em ordem, as chaves com que %1 troca de lugar ao descer.</source>
        <translation>Extract the minimum: the root goes and the last key, %1, takes its place. Write, in order, the keys that %1 swaps places with as it sifts down.</translation>
    </message>
    <message>
        <source>Insira %1: a chave entra no último lugar. Escreva, em ordem, as chaves com que %1 troca de lugar ao subir.</source>
        <translation>Insert %1: the key goes into the last place. Write, in order, the keys that %1 swaps places with as it sifts up.</translation>
    </message>
    <message>
        <source>Errado: %1 para depois de %2: nenhum filho é menor que ela.</source>
        <translation>Wrong: %1 stops after %2: no child is smaller than it.</translation>
    </message>
    <message>
        <source>%1 troca</source>
        <translation>%1 swap</translation>
    </message>
    <message>
        <source>%1 trocas</source>
        <translation>%1 swaps</translation>
    </message>
    <message>
        <source>Errado: %1 para depois de %2: o pai já é menor.</source>
        <translation>Wrong: %1 stops after %2: the parent is already smaller.</translation>
    </message>
    <message>
        <source>Errado: %1 ainda não parou; um filho é menor que ela. Falta %2.</source>
        <translation>Wrong: %1 has not stopped yet; a child is smaller than it. %2 is still to come.</translation>
    </message>
    <message>
        <source>Errado: %1 ainda não parou; um filho é menor que ela. Faltam %2.</source>
        <translation>Wrong: %1 has not stopped yet; a child is smaller than it. %2 are still to come.</translation>
    </message>
    <message>
        <source>Errado: %1 ainda não parou; o pai é maior que ela. Falta %2.</source>
        <translation>Wrong: %1 has not stopped yet; the parent is greater than it. %2 is still to come.</translation>
    </message>
    <message>
        <source>Errado: %1 ainda não parou; o pai é maior que ela. Faltam %2.</source>
        <translation>Wrong: %1 has not stopped yet; the parent is greater than it. %2 are still to come.</translation>
    </message>
    <message>
        <source>As contagens do texto &quot;%1&quot; são %2. Desenhe a árvore de códigos: a cada rodada, unem-se as duas subárvores de menores contagens, até sobrar uma só árvore.</source>
        <translation>The counts of the text &quot;%1&quot; are %2. Draw the code tree: in each round, the two subtrees with the smallest counts are joined, until a single tree is left.</translation>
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
    <name>Figuras</name>
    <message>
        <source>Exportar Figura</source>
        <translation>Export Figure</translation>
    </message>
    <message>
        <source>PNG com o dobro de pixels (2×), para impressão</source>
        <translation>PNG with twice the pixels (2×), for print</translation>
    </message>
    <message>
        <source>Manter o fundo da janela</source>
        <translation>Keep the window&apos;s background</translation>
    </message>
    <message>
        <source>Cores:</source>
        <translation>Colors:</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Alto Contraste</source>
        <translation>High Contrast</translation>
    </message>
    <message>
        <source>Recortar ao desenho (margem de 10 pixels); sem ele, toda a área da janela</source>
        <translation>Crop to the drawing (10-pixel margin); without it, the whole window area</translation>
    </message>
    <message>
        <source>Não há árvore para exportar.</source>
        <translation>There is no tree to export.</translation>
    </message>
    <message>
        <source>Exportando a figura ...</source>
        <translation>Exporting the figure ...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Não foi possível copiar a figura: %1.</source>
        <translation>Could not copy the figure: %1.</translation>
    </message>
    <message>
        <source>Não foi possível copiar a figura: falta memória para a imagem; exporte a figura em SVG ou PDF.</source>
        <translation>Could not copy the figure: not enough memory for the image; export the figure as SVG or PDF.</translation>
    </message>
    <message>
        <source>Folheto em PDF</source>
        <translation>PDF handout</translation>
    </message>
    <message>
        <source>Slides em PDF (16:9)</source>
        <translation>PDF slides (16:9)</translation>
    </message>
    <message>
        <source>Apresentação beamer (.tex)</source>
        <translation>Beamer presentation (.tex)</translation>
    </message>
    <message>
        <source>Animação GIF</source>
        <translation>GIF animation</translation>
    </message>
    <message>
        <source>Animação WebP</source>
        <translation>WebP animation</translation>
    </message>
    <message>
        <source>Imagens SVG, uma por passo (pasta)</source>
        <translation>SVG images, one per step (folder)</translation>
    </message>
    <message>
        <source>Imagens PNG, uma por passo (pasta)</source>
        <translation>PNG images, one per step (folder)</translation>
    </message>
    <message>
        <source>Exportar Passos</source>
        <translation>Export Steps</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Carta</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Retrato</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Paisagem</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source> passos por segundo</source>
        <translation> steps per second</translation>
    </message>
    <message>
        <source>Legenda abaixo da árvore</source>
        <translation>Caption below the tree</translation>
    </message>
    <message>
        <source>Procurar ...</source>
        <translation>Browse ...</translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Passos por página:</source>
        <translation>Steps per page:</translation>
    </message>
    <message>
        <source>Papel:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Orientação:</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>Largura da animação:</source>
        <translation>Animation width:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Gravar em:</source>
        <translation>Save to:</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Pasta das imagens</source>
        <translation>Folder of the images</translation>
    </message>
    <message>
        <source>Esta janela não tem passos gravados. Ligue &quot;Mostrar Passos&quot; em Configurações e execute um comando; os passos dele podem então ser exportados.</source>
        <translation>This window has no recorded steps. Turn on &quot;Show Steps&quot; in Settings and run a command; its steps can then be exported.</translation>
    </message>
    <message>
        <source>Não há passos gravados para exportar.</source>
        <translation>There are no recorded steps to export.</translation>
    </message>
    <message>
        <source>Exportando os passos ...</source>
        <translation>Exporting the steps…</translation>
    </message>
    <message>
        <source>Exportando %1 passos, um de cada vez: a memória usada não cresce com o número de passos, mas o tempo e o tamanho do arquivo crescem. Os passos são medidos primeiro e depois desenhados e gravados.</source>
        <translation>Exporting %1 steps, one at a time: the memory used does not grow with the number of steps, but the time and the file&apos;s size do. The steps are measured first, then drawn and written.</translation>
    </message>
    <message>
        <source>A animação tem vários quadros por passo e pode levar muitos minutos.</source>
        <translation>The animation has several frames per step and may take many minutes.</translation>
    </message>
    <message>
        <source>O WebP guarda os quadros comprimidos até o fim e só então grava o arquivo.</source>
        <translation>WebP keeps the compressed frames until the end and only then writes the file.</translation>
    </message>
    <message>
        <source>Cancelar não deixa arquivo pela metade: um arquivo anterior fica como estava.</source>
        <translation>Cancelling leaves no half-written file: an earlier file stays as it was.</translation>
    </message>
    <message>
        <source>Exportação cancelada.</source>
        <translation>Export cancelled.</translation>
    </message>
    <message>
        <source>a figura não pôde ser feita</source>
        <translation>the figure could not be made</translation>
    </message>
    <message>
        <source>Não foi possível gravar &quot;%1&quot;.</source>
        <translation>Could not write &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar &quot;%1&quot;: %2.</source>
        <translation>Could not write &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Passo %1 de %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Passos</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Apresentação do Quelvo de Árvores: um quadro, uma camada por passo.</source>
        <translation>Quelvo de Árvores presentation: one frame, one overlay per step.</translation>
    </message>
    <message>
        <source>Compile com pdflatex (precisa de beamer e tikz).</source>
        <translation>Compile with pdflatex (needs beamer and tikz).</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>a animação não coube na memória</source>
        <translation>the animation did not fit in memory</translation>
    </message>
    <message>
        <source>o codificador da animação falhou</source>
        <translation>the animation encoder failed</translation>
    </message>
    <message>
        <source>a pasta não pôde ser criada</source>
        <translation>the folder could not be created</translation>
    </message>
    <message>
        <source>a imagem é grande demais; use SVG</source>
        <translation>the image is too large; use SVG</translation>
    </message>
    <message>
        <source>Desenhada a 1/%1 do tamanho da tela: o TeX não representa dimensões acima de 16383,99 pt.</source>
        <translation>Drawn at 1/%1 of the screen size: TeX cannot represent dimensions above 16383.99 pt.</translation>
    </message>
    <message>
        <source>Esta figura tem %1 comandos de desenho, mais do que a memória padrão do pdflatex comporta: compile-a com lualatex.</source>
        <translation>This figure has %1 drawing commands, more than pdflatex&apos;s default memory holds: compile it with lualatex.</translation>
    </message>
    <message>
        <source>(uma imagem de %1 x %2 pixels, deixada de fora)</source>
        <translation>(an image of %1 x %2 pixels, left out)</translation>
    </message>
    <message>
        <source>Figura TikZ do Quelvo de Árvores. Para incluí-la: \usepackage{tikz} no preâmbulo e \input{este-arquivo} no documento.</source>
        <translation>TikZ figure of Quelvo de Árvores. To include it: \usepackage{tikz} in the preamble and \input{this-file} in the document.</translation>
    </message>
    <message>
        <source>Para outro tamanho (caber em \textwidth, por exemplo), antes do \input: \tikzset{quelvo figura/.style={scale=0.8,transform shape}}.</source>
        <translation>For another size (to fit \textwidth, for example), before the \input: \tikzset{quelvo figura/.style={scale=0.8,transform shape}}.</translation>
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
    <name>Impressao</name>
    <message>
        <source>A árvore final</source>
        <translation>The final tree</translation>
    </message>
    <message>
        <source>O folheto dos passos (2 por página)</source>
        <translation>The handout of the steps (2 per page)</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>O que imprimir:</source>
        <translation>What to print:</translation>
    </message>
    <message>
        <source>Visualizar Impressão</source>
        <translation>Print Preview</translation>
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
    <message>
        <source>Zoom: %1 %</source>
        <translation>Zoom: %1%</translation>
    </message>
</context>
<context>
    <name>Legendas</name>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Caso %1 — %2</source>
        <translation>Case %1 — %2</translation>
    </message>
    <message>
        <source>nulo</source>
        <translation>nil</translation>
    </message>
    <message>
        <source>espaço</source>
        <translation>space</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 vez</source>
        <translation>%1 time</translation>
    </message>
    <message>
        <source>%1 vezes</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>nenhuma cor muda</source>
        <translation>no color changes</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>amarelo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>recolore %1 de %2</source>
        <translation>recolors %1 %2</translation>
    </message>
    <message>
        <source>recolore %1 de %2, %3 de %4</source>
        <translation>recolors %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>o tio não existe (conta como amarelo)</source>
        <translation>the uncle does not exist (it counts as yellow)</translation>
    </message>
    <message>
        <source>o tio %1 é amarelo</source>
        <translation>the uncle %1 is yellow</translation>
    </message>
    <message>
        <source>Desce ao único filho de %1</source>
        <translation>Goes down to the only child of %1</translation>
    </message>
    <message>
        <source>%1 &lt; %2: desce à esquerda de %2</source>
        <translation>%1 &lt; %2: goes down to the left of %2</translation>
    </message>
    <message>
        <source>%1 ≤ %2: desce à esquerda de %2</source>
        <translation>%1 ≤ %2: goes down to the left of %2</translation>
    </message>
    <message>
        <source>%1 ≥ %2: desce à direita de %2</source>
        <translation>%1 ≥ %2: goes down to the right of %2</translation>
    </message>
    <message>
        <source>%1 &gt; %2: desce à direita de %2</source>
        <translation>%1 &gt; %2: goes down to the right of %2</translation>
    </message>
    <message>
        <source>%2 ≤ %1 &lt; %3: desce entre %2 e %3</source>
        <translation>%2 ≤ %1 &lt; %3: goes down between %2 and %3</translation>
    </message>
    <message>
        <source>%2 &lt; %1 ≤ %3: desce entre %2 e %3</source>
        <translation>%2 &lt; %1 ≤ %3: goes down between %2 and %3</translation>
    </message>
    <message>
        <source>%1 não é %2: segue</source>
        <translation>%1 is not %2: goes on</translation>
    </message>
    <message>
        <source>%1 não é folha: segue</source>
        <translation>%1 is not a leaf: goes on</translation>
    </message>
    <message>
        <source>%1 ≠ %2: segue para o próximo nó</source>
        <translation>%1 ≠ %2: goes on to the next node</translation>
    </message>
    <message>
        <source>%1 %2 %3: desce à esquerda</source>
        <translation>%1 %2 %3: goes down to the left</translation>
    </message>
    <message>
        <source>%1 %2 %3: desce à direita</source>
        <translation>%1 %2 %3: goes down to the right</translation>
    </message>
    <message>
        <source>%1 %2 %3: à esquerda não há nó</source>
        <translation>%1 %2 %3: there is no node on the left</translation>
    </message>
    <message>
        <source>%1 %2 %3: à direita não há nó</source>
        <translation>%1 %2 %3: there is no node on the right</translation>
    </message>
    <message>
        <source>%1 é a raiz</source>
        <translation>%1 is the root</translation>
    </message>
    <message>
        <source>Liga %1 à esquerda de %2, a primeira vaga</source>
        <translation>Links %1 as the left child of %2, the first free place</translation>
    </message>
    <message>
        <source>Liga %1 à esquerda de %2</source>
        <translation>Links %1 as the left child of %2</translation>
    </message>
    <message>
        <source>Liga %1 à direita de %2, a primeira vaga</source>
        <translation>Links %1 as the right child of %2, the first free place</translation>
    </message>
    <message>
        <source>Liga %1 à direita de %2</source>
        <translation>Links %1 as the right child of %2</translation>
    </message>
    <message>
        <source>O pai %1 é a raiz e é verde, com um filho verde: a raiz fica amarela</source>
        <translation>The parent %1 is the root and green, with a green child: the root turns yellow</translation>
    </message>
    <message>
        <source>Caso 1 — o tio %1 é verde: %2</source>
        <translation>Case 1 — the uncle %1 is green: %2</translation>
    </message>
    <message>
        <source>Caso 3 — %1 e %2 é filho de fora: %3</source>
        <translation>Case 3 — %1 and %2 is an outer child: %3</translation>
    </message>
    <message>
        <source>Caso 1 — o irmão %1 é verde: %2</source>
        <translation>Case 1 — the sibling %1 is green: %2</translation>
    </message>
    <message>
        <source>Caso 2 — o irmão %1 e os filhos dele são amarelos: %2</source>
        <translation>Case 2 — the sibling %1 and its children are yellow: %2</translation>
    </message>
    <message>
        <source>Caso 3 — o irmão %1 é amarelo, o sobrinho de dentro %2 é verde e o de fora é amarelo: %3</source>
        <translation>Case 3 — the sibling %1 is yellow, the near nephew %2 is green and the far one is yellow: %3</translation>
    </message>
    <message>
        <source>Caso 4 — o irmão %1 é amarelo e o sobrinho de fora %2 é verde: o irmão toma a cor do pai, o pai e o sobrinho de fora ficam amarelos (%3)</source>
        <translation>Case 4 — the sibling %1 is yellow and the far nephew %2 is green: the sibling takes the parent&apos;s color, the parent and the far nephew turn yellow (%3)</translation>
    </message>
    <message>
        <source>Fim: a raiz %1 fica amarela</source>
        <translation>End: the root %1 turns yellow</translation>
    </message>
    <message>
        <source>%1 era verde: recebe o amarelo que faltava e fica amarelo</source>
        <translation>%1 was green: it takes the missing yellow and turns yellow</translation>
    </message>
    <message>
        <source>rotação à esquerda em %1</source>
        <translation>left rotation at %1</translation>
    </message>
    <message>
        <source>rotação à direita em %1</source>
        <translation>right rotation at %1</translation>
    </message>
    <message>
        <source>Caso 2 — %1 e %2 é filho de dentro: %3</source>
        <translation>Case 2 — %1 and %2 is an inner child: %3</translation>
    </message>
    <message>
        <source>Caso 3 — %1: %2 sobe</source>
        <translation>Case 3 — %1: %2 moves up</translation>
    </message>
    <message>
        <source>esquerda-esquerda</source>
        <translation>left-left</translation>
    </message>
    <message>
        <source>esquerda-direita</source>
        <translation>left-right</translation>
    </message>
    <message>
        <source>direita-esquerda</source>
        <translation>right-left</translation>
    </message>
    <message>
        <source>direita-direita</source>
        <translation>right-right</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação à esquerda em %2</source>
        <translation>unbalanced %1: left rotation at %2</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação à direita em %2</source>
        <translation>unbalanced %1: right rotation at %2</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação dupla, primeiro à esquerda em %2</source>
        <translation>unbalanced %1: double rotation, first left at %2</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação dupla, primeiro à direita em %2</source>
        <translation>unbalanced %1: double rotation, first right at %2</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação dupla, depois à esquerda em %2</source>
        <translation>unbalanced %1: double rotation, then left at %2</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação dupla, depois à direita em %2</source>
        <translation>unbalanced %1: double rotation, then right at %2</translation>
    </message>
    <message>
        <source>Prioridade %1 de %2 &gt; %3 de %4: %5</source>
        <translation>Priority %1 of %2 &gt; %3 of %4: %5</translation>
    </message>
    <message>
        <source>%1 desce: %2 tem a prioridade maior, %3: %4</source>
        <translation>%1 moves down: %2 has the higher priority, %3: %4</translation>
    </message>
    <message>
        <source>%1 desce: %2 é o seu único filho: %3</source>
        <translation>%1 moves down: %2 is its only child: %3</translation>
    </message>
    <message>
        <source>Caso 4 — %1: o amarelo que faltava está reposto</source>
        <translation>Case 4 — %1: the missing yellow is restored</translation>
    </message>
    <message>
        <source>Caso 3 — %1: o sobrinho de fora fica verde</source>
        <translation>Case 3 — %1: the far nephew turns green</translation>
    </message>
    <message>
        <source>Caso 1 — %1: o novo irmão é amarelo</source>
        <translation>Case 1 — %1: the new sibling is yellow</translation>
    </message>
    <message>
        <source>Rotação à esquerda em %1</source>
        <translation>Left rotation at %1</translation>
    </message>
    <message>
        <source>Rotação à direita em %1</source>
        <translation>Right rotation at %1</translation>
    </message>
    <message>
        <source>O último, %1, toma o lugar de %2</source>
        <translation>The last one, %1, takes the place of %2</translation>
    </message>
    <message>
        <source>%1 &lt; %2: sobe, troca com o pai</source>
        <translation>%1 &lt; %2: moves up, swaps with its parent</translation>
    </message>
    <message>
        <source>%1 &gt; %2: desce, troca com o filho %2, o único</source>
        <translation>%1 &gt; %2: moves down, swaps with the child %2, its only one</translation>
    </message>
    <message>
        <source>%1 &gt; %2: desce, troca com o filho menor %2, não com %3</source>
        <translation>%1 &gt; %2: moves down, swaps with the smaller child %2, not with %3</translation>
    </message>
    <message>
        <source>O ajuste chegou à raiz, %1</source>
        <translation>The update reached the root, %1</translation>
    </message>
    <message>
        <source>Em %1 a altura não mudou: o ajuste para aqui</source>
        <translation>At %1 the height did not change: the update stops here</translation>
    </message>
    <message>
        <source>Em %1 depois da rotação a subárvore tem a altura de antes: o ajuste para aqui</source>
        <translation>At %1 after the rotation the subtree has its former height: the update stops here</translation>
    </message>
    <message>
        <source>%1 chegou à raiz: para</source>
        <translation>%1 reached the root: stops</translation>
    </message>
    <message>
        <source>%1 ≤ %2: o pai não é maior, para</source>
        <translation>%1 ≤ %2: the parent is not larger, stops</translation>
    </message>
    <message>
        <source>%1 não tem filhos: para</source>
        <translation>%1 has no children: stops</translation>
    </message>
    <message>
        <source>%1 ≤ %2, o filho menor: para</source>
        <translation>%1 ≤ %2, the smaller child: stops</translation>
    </message>
    <message>
        <source>O separador %1 passa a %2, a primeira chave à sua direita</source>
        <translation>The separator %1 becomes %2, the first key to its right</translation>
    </message>
    <message>
        <source>Caso 2a — o filho esquerdo %3 tem chaves sobrando: %1 dá lugar ao antecessor, %2</source>
        <translation>Case 2a — the left child %3 has keys to spare: %1 gives way to its predecessor, %2</translation>
    </message>
    <message>
        <source>Caso 2b — o filho direito %3 tem chaves sobrando: %1 dá lugar ao sucessor, %2</source>
        <translation>Case 2b — the right child %3 has keys to spare: %1 gives way to its successor, %2</translation>
    </message>
    <message>
        <source>%1 tem dois filhos: recebe a chave do sucessor, %2</source>
        <translation>%1 has two children: it takes the key of its successor, %2</translation>
    </message>
    <message>
        <source>Retira a folha %1</source>
        <translation>Removes the leaf %1</translation>
    </message>
    <message>
        <source>Retira a raiz %1</source>
        <translation>Removes the root %1</translation>
    </message>
    <message>
        <source>Retira a raiz %1; sem subárvore esquerda, a direita, %2, fica sendo a árvore</source>
        <translation>Removes the root %1; with no left subtree, the right one, %2, becomes the tree</translation>
    </message>
    <message>
        <source>Retira a raiz %1; o maior da esquerda, %2, é a nova raiz</source>
        <translation>Removes the root %1; the largest on the left, %2, is the new root</translation>
    </message>
    <message>
        <source>Retira a raiz %1; o maior da esquerda, %2, é a nova raiz e recebe à direita %3</source>
        <translation>Removes the root %1; the largest on the left, %2, is the new root and takes %3 on its right</translation>
    </message>
    <message>
        <source>Retira o último nó, com %1; %2 sobe para o seu lugar</source>
        <translation>Removes the last node, holding %1; %2 moves up into its place</translation>
    </message>
    <message>
        <source>Retira o último nó, com %1</source>
        <translation>Removes the last node, holding %1</translation>
    </message>
    <message>
        <source>Caso 1 — %1 é folha: retira o nó</source>
        <translation>Case 1 — %1 is a leaf: removes the node</translation>
    </message>
    <message>
        <source>Caso 2 — %1 tem um filho: retira o nó; %2 sobe para o seu lugar</source>
        <translation>Case 2 — %1 has one child: removes the node; %2 moves up into its place</translation>
    </message>
    <message>
        <source>Caso 3 — retira o nó do sucessor, %1; %2 sobe para o seu lugar</source>
        <translation>Case 3 — removes the successor&apos;s node, %1; %2 moves up into its place</translation>
    </message>
    <message>
        <source>Caso 3 — retira o nó do sucessor, %1</source>
        <translation>Case 3 — removes the successor&apos;s node, %1</translation>
    </message>
    <message>
        <source>Retira o nó %1; %2 sobe para o seu lugar</source>
        <translation>Removes the node %1; %2 moves up into its place</translation>
    </message>
    <message>
        <source>Retira o nó %1; um nó nulo provisório fica no seu lugar</source>
        <translation>Removes the node %1; a temporary nil node takes its place</translation>
    </message>
    <message>
        <source>Retira o nó %1</source>
        <translation>Removes the node %1</translation>
    </message>
    <message>
        <source>%1 está na árvore: %2</source>
        <translation>%1 is in the tree: %2</translation>
    </message>
    <message>
        <source>%1 está na árvore: %2, código %3</source>
        <translation>%1 is in the tree: %2, code %3</translation>
    </message>
    <message>
        <source>%1 chave de %2 a %3</source>
        <translation>%1 key from %2 to %3</translation>
    </message>
    <message>
        <source>%1 chaves de %2 a %3</source>
        <translation>%1 keys from %2 to %3</translation>
    </message>
    <message>
        <source>%1 está na folha %2</source>
        <translation>%1 is in the leaf %2</translation>
    </message>
    <message>
        <source>%1 está no nó %2</source>
        <translation>%1 is in the node %2</translation>
    </message>
    <message>
        <source>%1 está na árvore</source>
        <translation>%1 is in the tree</translation>
    </message>
    <message>
        <source>Nenhum caractere para buscar</source>
        <translation>No character to search for</translation>
    </message>
    <message>
        <source>%1 não está na árvore</source>
        <translation>%1 is not in the tree</translation>
    </message>
    <message>
        <source>Nenhuma chave de %1 a %2</source>
        <translation>No key from %1 to %2</translation>
    </message>
    <message>
        <source>%1 não está na árvore; os empréstimos e as junções feitos na descida ficam</source>
        <translation>%1 is not in the tree; the borrows and merges made on the way down stay</translation>
    </message>
    <message>
        <source>%1 não está na árvore; as junções feitas na descida ficam</source>
        <translation>%1 is not in the tree; the merges made on the way down stay</translation>
    </message>
    <message>
        <source>%1 não está na árvore; os empréstimos feitos na descida ficam</source>
        <translation>%1 is not in the tree; the borrows made on the way down stay</translation>
    </message>
    <message>
        <source>Folha cheia %1: divide, %2 é copiada para cima</source>
        <translation>Full leaf %1: split, %2 is copied up</translation>
    </message>
    <message>
        <source>Nó cheio %1: divide, %2 sobe</source>
        <translation>Full node %1: split, %2 moves up</translation>
    </message>
    <message>
        <source>Nenhum irmão tem chaves sobrando: junta, fica %1</source>
        <translation>No sibling has keys to spare: merge, giving %1</translation>
    </message>
    <message>
        <source>Caso 2c — os filhos ao lado de %1 têm só t − 1 chaves: %1 desce e os junta, fica %2</source>
        <translation>Case 2c — the children beside %1 have only t − 1 keys: %1 moves down and merges them, giving %2</translation>
    </message>
    <message>
        <source>Caso 3b — nenhum irmão tem chave sobrando: %1 desce do pai e junta os dois, fica %2</source>
        <translation>Case 3b — no sibling has a key to spare: %1 moves down from the parent and merges the two, giving %2</translation>
    </message>
    <message>
        <source>Nenhum caractere: a árvore fica vazia</source>
        <translation>No character: the tree stays empty</translation>
    </message>
    <message>
        <source>Resta uma árvore só: a raiz é %1</source>
        <translation>One tree is left: the root is %1</translation>
    </message>
    <message>
        <source>A árvore cresce: %1 é a nova raiz</source>
        <translation>The tree grows: %1 is the new root</translation>
    </message>
    <message>
        <source>A raiz ficou sem chaves: %1 é a nova raiz</source>
        <translation>The root has no keys left: %1 is the new root</translation>
    </message>
    <message>
        <source>Une %1 e %2 em %3: são as duas menores contagens; %4 também conta %5, e no empate vale a ordem em que o heap as entrega</source>
        <translation>Joins %1 and %2 into %3: they are the two smallest counts; %4 also counts %5, and a tie goes by the order the heap hands them out</translation>
    </message>
    <message>
        <source>Une %1 e %2 em %3: são as duas menores contagens; com contagens iguais, fica à esquerda (bit 0) a que o heap entrega primeiro</source>
        <translation>Joins %1 and %2 into %3: they are the two smallest counts; with equal counts, the one the heap hands out first goes on the left (bit 0)</translation>
    </message>
    <message>
        <source>Une %1 e %2 em %3: são as duas menores contagens</source>
        <translation>Joins %1 and %2 into %3: they are the two smallest counts</translation>
    </message>
    <message>
        <source>Um caractere só: %1, com o código vazio (a raiz é a própria folha)</source>
        <translation>A single character: %1, with the empty code (the root is the leaf itself)</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Os códigos, lidos da raiz (0 à esquerda, 1 à direita): %1</source>
        <translation>The codes, read from the root (0 to the left, 1 to the right): %1</translation>
    </message>
    <message>
        <source>%1: altura %2, fator de balanço %3, desbalanceado</source>
        <translation>%1: height %2, balance factor %3, unbalanced</translation>
    </message>
    <message>
        <source>%1: altura %2, fator de balanço %3</source>
        <translation>%1: height %2, balance factor %3</translation>
    </message>
    <message>
        <source>à esquerda</source>
        <translation>left</translation>
    </message>
    <message>
        <source>à direita</source>
        <translation>right</translation>
    </message>
    <message>
        <source>zig: %1 é filho %2 de %3: rotação %4 em %3</source>
        <translation>zig: %1 is the %2 child of %3: %4 rotation at %3</translation>
    </message>
    <message>
        <source>zig-zig: %1 e o pai %2 são filhos %3: rotação %4 em %5, depois em %2</source>
        <translation>zig-zig: %1 and its parent %2 are both %3 children: %4 rotation at %5, then at %2</translation>
    </message>
    <message>
        <source>zig-zag: %1 é filho %2 de %3, que é filho %4 de %5: rotação %6 em %3, depois %7 em %5</source>
        <translation>zig-zag: %1 is the %2 child of %3, which is the %4 child of %5: %6 rotation at %3, then %7 at %5</translation>
    </message>
    <message>
        <source>Caso 1 — continua no avô %1, que ficou verde</source>
        <translation>Case 1 — goes on at the grandparent %1, now green</translation>
    </message>
    <message>
        <source>Caso 2 — a falta sobe para o pai %1: continua nele</source>
        <translation>Case 2 — the missing yellow moves up to the parent %1: goes on there</translation>
    </message>
    <message>
        <source>O nó retirado, %1, era verde: nada a consertar</source>
        <translation>The removed node, %1, was green: nothing to fix</translation>
    </message>
    <message>
        <source>O pai %1 é amarelo: nada a consertar</source>
        <translation>The parent %1 is yellow: nothing to fix</translation>
    </message>
    <message>
        <source>%1 é a raiz: nada a consertar</source>
        <translation>%1 is the root: nothing to fix</translation>
    </message>
    <message>
        <source>O sucessor de %1: um passo à direita, %2, que não tem filho à esquerda: é o sucessor</source>
        <translation>The successor of %1: one step to the right, %2, which has no left child: it is the successor</translation>
    </message>
    <message>
        <source>O sucessor de %1: um passo à direita, até %2; depois à esquerda até o fim</source>
        <translation>The successor of %1: one step to the right, to %2; then left to the end</translation>
    </message>
    <message>
        <source>Desce à esquerda até %1, que não tem filho à esquerda: é o sucessor</source>
        <translation>Goes down left to %1, which has no left child: it is the successor</translation>
    </message>
    <message>
        <source>Desce à esquerda até %1</source>
        <translation>Goes down left to %1</translation>
    </message>
    <message>
        <source>O filho %1 tem só t − 1 = %2 chave: antes de descer, precisa de mais uma</source>
        <translation>The child %1 has only t − 1 = %2 key: before going down, it needs one more</translation>
    </message>
    <message>
        <source>O filho %1 tem só t − 1 = %2 chaves: antes de descer, precisa de mais uma</source>
        <translation>The child %1 has only t − 1 = %2 keys: before going down, it needs one more</translation>
    </message>
    <message>
        <source>Irmão esquerdo tem chaves sobrando: empresta, o separador passa a %1</source>
        <translation>The left sibling has keys to spare: borrow, the separator becomes %1</translation>
    </message>
    <message>
        <source>Irmão direito tem chaves sobrando: empresta, o separador passa a %1</source>
        <translation>The right sibling has keys to spare: borrow, the separator becomes %1</translation>
    </message>
    <message>
        <source>Caso 3a — o irmão esquerdo tem chave sobrando: %1 desce do pai para o filho e %2 sobe do irmão para o pai; fica %3</source>
        <translation>Case 3a — the left sibling has a key to spare: %1 moves down from the parent to the child and %2 moves up from the sibling to the parent, giving %3</translation>
    </message>
    <message>
        <source>Caso 3a — o irmão direito tem chave sobrando: %1 desce do pai para o filho e %2 sobe do irmão para o pai; fica %3</source>
        <translation>Case 3a — the right sibling has a key to spare: %1 moves down from the parent to the child and %2 moves up from the sibling to the parent, giving %3</translation>
    </message>
    <message>
        <source>O nó retirado, %1, era amarelo: falta um amarelo em nulo, abaixo de %2</source>
        <translation>The removed node, %1, was yellow: a yellow is missing at nil, below %2</translation>
    </message>
    <message>
        <source>O nó retirado, %1, era amarelo: falta um amarelo em %2</source>
        <translation>The removed node, %1, was yellow: a yellow is missing at %2</translation>
    </message>
    <message>
        <source>Desce pelo primeiro filho</source>
        <translation>Goes down through the first child</translation>
    </message>
    <message>
        <source>Desce pelo último filho</source>
        <translation>Goes down through the last child</translation>
    </message>
    <message>
        <source>%1: desce à esquerda</source>
        <translation>%1: goes down to the left</translation>
    </message>
    <message>
        <source>%1: desce à direita</source>
        <translation>%1: goes down to the right</translation>
    </message>
    <message>
        <source>Última folha: %1</source>
        <translation>Last leaf: %1</translation>
    </message>
    <message>
        <source>Primeira folha: %1</source>
        <translation>First leaf: %1</translation>
    </message>
    <message>
        <source>%1 está na raiz: é a menor chave</source>
        <translation>%1 is at the root: it is the smallest key</translation>
    </message>
    <message>
        <source>%1 está na última posição</source>
        <translation>%1 is in the last position</translation>
    </message>
    <message>
        <source>%1 é a maior chave</source>
        <translation>%1 is the largest key</translation>
    </message>
    <message>
        <source>%1 é a menor chave</source>
        <translation>%1 is the smallest key</translation>
    </message>
    <message>
        <source>%1 é a maior chave, na última folha</source>
        <translation>%1 is the largest key, in the last leaf</translation>
    </message>
    <message>
        <source>%1 é a menor chave, na primeira folha</source>
        <translation>%1 is the smallest key, in the first leaf</translation>
    </message>
    <message>
        <source>%1: à direita não há nó; é a maior chave</source>
        <translation>%1: there is no node on the right; it is the largest key</translation>
    </message>
    <message>
        <source>%1: à esquerda não há nó; é a menor chave</source>
        <translation>%1: there is no node on the left; it is the smallest key</translation>
    </message>
    <message>
        <source>Coloca %1 na folha: %2</source>
        <translation>Puts %1 in the leaf: %2</translation>
    </message>
    <message>
        <source>Retira %1 da folha: %2</source>
        <translation>Removes %1 from the leaf: %2</translation>
    </message>
    <message>
        <source>Caso 1 — %1 está numa folha: retira, fica %2</source>
        <translation>Case 1 — %1 is in a leaf: removes it, giving %2</translation>
    </message>
    <message>
        <source>%1 aparece %2</source>
        <translation>%1 appears %2</translation>
    </message>
    <message>
        <source>Segue a ligação para a folha %1</source>
        <translation>Follows the link to the leaf %1</translation>
    </message>
    <message>
        <source>Árvore antes do comando</source>
        <translation>The tree before the command</translation>
    </message>
    <message>
        <source>Árvore após o comando</source>
        <translation>The tree after the command</translation>
    </message>
    <message>
        <source>Árvore após o comando (%1 passo não foi guardado: a reprodução desta janela se limita a %2 MiB de memória)</source>
        <translation>The tree after the command (%1 step was not kept: this window&apos;s playback is limited to %2 MiB of memory)</translation>
    </message>
    <message>
        <source>Árvore após o comando (%1 passos não foram guardados: a reprodução desta janela se limita a %2 MiB de memória)</source>
        <translation>The tree after the command (%1 steps were not kept: this window&apos;s playback is limited to %2 MiB of memory)</translation>
    </message>
    <message>
        <source>Árvore após o comando (%1 passo não foi guardado: a gravação de um comando desenha no máximo %2 nós)</source>
        <translation>The tree after the command (%1 step was not kept: the recording of one command draws at most %2 nodes)</translation>
    </message>
    <message>
        <source>Árvore após o comando (%1 passos não foram guardados: a gravação de um comando desenha no máximo %2 nós)</source>
        <translation>The tree after the command (%1 steps were not kept: the recording of one command draws at most %2 nodes)</translation>
    </message>
    <message>
        <source>Árvore após o comando (%1 passo não foi guardado: a gravação de um comando desenha no máximo %2 milhão de nós)</source>
        <translation>The tree after the command (%1 step was not kept: the recording of one command draws at most %2 million nodes)</translation>
    </message>
    <message>
        <source>Árvore após o comando (%1 passos não foram guardados: a gravação de um comando desenha no máximo %2 milhão de nós)</source>
        <translation>The tree after the command (%1 steps were not kept: the recording of one command draws at most %2 million nodes)</translation>
    </message>
    <message>
        <source>Árvore após o comando (%1 passo não foi guardado: a gravação de um comando desenha no máximo %2 milhões de nós)</source>
        <translation>The tree after the command (%1 step was not kept: the recording of one command draws at most %2 million nodes)</translation>
    </message>
    <message>
        <source>Árvore após o comando (%1 passos não foram guardados: a gravação de um comando desenha no máximo %2 milhões de nós)</source>
        <translation>The tree after the command (%1 steps were not kept: the recording of one command draws at most %2 million nodes)</translation>
    </message>
</context>
<context>
    <name>LinhaDeComando</name>
    <message>
        <source>quelvo: idioma desconhecido em --idioma: &quot;%1&quot; (pt ou en)</source>
        <translation>quelvo: unknown language in --idioma: &quot;%1&quot; (pt or en)</translation>
    </message>
    <message>
        <source>não foi possível gravar &quot;%1&quot;</source>
        <translation>could not write &quot;%1&quot;</translation>
    </message>
    <message>
        <source>formato desconhecido para &quot;%1&quot;: use a extensão .png, .svg, .pdf, .tex ou .quelvo</source>
        <translation>unknown format for &quot;%1&quot;: use the extension .png, .svg, .pdf, .tex or .quelvo</translation>
    </message>
    <message>
        <source>--escala deve ser 1 ou 2 (não &quot;%1&quot;)</source>
        <translation>--escala must be 1 or 2 (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--escala vale só para PNG</source>
        <translation>--escala applies to PNG only</translation>
    </message>
    <message>
        <source>--texto-em-curvas vale só para SVG</source>
        <translation>--texto-em-curvas applies to SVG only</translation>
    </message>
    <message>
        <source>chave inválida em --deletar: &quot;%1&quot;</source>
        <translation>invalid key in --deletar: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--marcar deve ser uma chave, um inteiro de -32768 a 32767 (não &quot;%1&quot;)</source>
        <translation>--marcar must be a key, an integer from -32768 to 32767 (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--cores deve ser padrao ou alto-contraste (não &quot;%1&quot;)</source>
        <translation>--cores must be padrao or alto-contraste (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--tamanho-das-chaves deve ser 100, 125, 150 ou 200 (não &quot;%1&quot;)</source>
        <translation>--tamanho-das-chaves must be 100, 125, 150 or 200 (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--marcar %1: a chave não está na árvore</source>
        <translation>--marcar %1: the key is not in the tree</translation>
    </message>
    <message>
        <source>formato desconhecido para os passos em &quot;%1&quot;: use .pdf, .gif, .webp, .tex (beamer) ou uma pasta terminada em /</source>
        <translation>unknown format for the steps in &quot;%1&quot;: use .pdf, .gif, .webp, .tex (beamer) or a folder ending in /</translation>
    </message>
    <message>
        <source>--%1 vale só com %2</source>
        <translation>--%1 applies only with %2</translation>
    </message>
    <message>
        <source>--por-pagina deve ser 1, 2, 4 ou 6 (não &quot;%1&quot;)</source>
        <translation>--por-pagina must be 1, 2, 4 or 6 (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--papel deve ser a4 ou carta (não &quot;%1&quot;)</source>
        <translation>--papel must be a4 or carta (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--orientacao deve ser retrato ou paisagem (não &quot;%1&quot;)</source>
        <translation>--orientacao must be retrato or paisagem (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--imagens deve ser svg ou png (não &quot;%1&quot;)</source>
        <translation>--imagens must be svg or png (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--largura-animacao deve ser um inteiro de 100 a 3840 (não &quot;%1&quot;)</source>
        <translation>--largura-animacao must be an integer from 100 to 3840 (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--velocidade deve ser um número de 0.25 a 4 (não &quot;%1&quot;)</source>
        <translation>--velocidade must be a number from 0.25 to 4 (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--%1 não vale com --folha nem com --exercicio</source>
        <translation>--%1 does not apply with --folha or --exercicio</translation>
    </message>
    <message>
        <source>--%1 não vale com --exercicio: o código já diz o exercício</source>
        <translation>--%1 does not apply with --exercicio: the code already says which exercise</translation>
    </message>
    <message>
        <source>--tipo deve listar bst, va, heap, prefix ou btree (não &quot;%1&quot;)</source>
        <translation>--tipo must list bst, va, heap, prefix or btree (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--tipo não diz tipo de árvore nenhum</source>
        <translation>--tipo names no tree kind</translation>
    </message>
    <message>
        <source>exercício desconhecido em --exercicios: &quot;%1&quot; (use pinte, onde, percurso, proximo, sobe, conserte, empresta, una, codigo, extraia ou insira)</source>
        <translation>unknown exercise in --exercicios: &quot;%1&quot; (use pinte, onde, percurso, proximo, sobe, conserte, empresta, una, codigo, extraia or insira)</translation>
    </message>
    <message>
        <source>--exercicios não diz exercício nenhum</source>
        <translation>--exercicios names no exercise</translation>
    </message>
    <message>
        <source>--quantidade deve ser um inteiro de 1 a 30 (não &quot;%1&quot;)</source>
        <translation>--quantidade must be an integer from 1 to 30 (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--dificuldade deve ser facil, medio ou dificil (não &quot;%1&quot;)</source>
        <translation>--dificuldade must be facil, medio or dificil (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--semente deve ser um inteiro de 0 a 999999999 (não &quot;%1&quot;)</source>
        <translation>--semente must be an integer from 0 to 999999999 (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>opção desconhecida: %1 (veja --help)</source>
        <translation>unknown option: %1 (see --help)</translation>
    </message>
    <message>
        <source>argumentos inválidos (veja --help)</source>
        <translation>invalid arguments (see --help)</translation>
    </message>
    <message>
        <source>falta o valor de %1</source>
        <translation>the value of %1 is missing</translation>
    </message>
    <message>
        <source>argumento inesperado: &quot;%1&quot; (veja --help)</source>
        <translation>unexpected argument: &quot;%1&quot; (see --help)</translation>
    </message>
    <message>
        <source>--%1 vale só com --folha</source>
        <translation>--%1 applies only with --folha</translation>
    </message>
    <message>
        <source>--listagem não vale com --exportar nem com --passos</source>
        <translation>--listagem does not apply with --exportar or --passos</translation>
    </message>
    <message>
        <source>diga o que fazer: --exportar ARQUIVO ou --passos COMANDO (veja --help)</source>
        <translation>say what to do: --exportar FILE or --passos COMMAND (see --help)</translation>
    </message>
    <message>
        <source>--codigo vale só com --passos</source>
        <translation>--codigo applies only with --passos</translation>
    </message>
    <message>
        <source>--%1 não vale com --passos</source>
        <translation>--%1 does not apply with --passos</translation>
    </message>
    <message>
        <source>--%1 vale só com --exportar</source>
        <translation>--%1 applies only with --exportar</translation>
    </message>
    <message>
        <source>--%1 vale só com --passos e --exportar</source>
        <translation>--%1 applies only with --passos and --exportar</translation>
    </message>
    <message>
        <source>--tipo deve ser %1 (não &quot;%2&quot;)</source>
        <translation>--tipo must be %1 (not &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>--semente vale só com --tipo treap</source>
        <translation>--semente applies only with --tipo treap</translation>
    </message>
    <message>
        <source>--semente deve ser um inteiro de 0 a 4294967295 (não &quot;%1&quot;)</source>
        <translation>--semente must be an integer from 0 to 4294967295 (not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--grau vale só com --tipo %1</source>
        <translation>--grau applies only with --tipo %1</translation>
    </message>
    <message>
        <source>--grau deve ser um inteiro de %1 a %2 (não &quot;%3&quot;)</source>
        <translation>--grau must be an integer from %1 to %2 (not &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>chave inválida em --chaves: &quot;%1&quot; (as chaves são inteiros de -32768 a 32767)</source>
        <translation>invalid key in --chaves: &quot;%1&quot; (keys are integers from -32768 to 32767)</translation>
    </message>
    <message>
        <source>não foi possível escrever os passos: a saída recusou a escrita (disco cheio ou fechada)</source>
        <translation>could not write the steps: the output refused the writing (disk full or closed)</translation>
    </message>
    <message>
        <source>passos demais: %1 impressos e %2 omitidos, pois a saída vai até %3 bytes</source>
        <translation>too many steps: %1 printed and %2 left out, as the output goes up to %3 bytes</translation>
    </message>
    <message>
        <source>tipo de árvore desconhecido: %1 (use %2)</source>
        <translation>unknown tree kind: %1 (use %2)</translation>
    </message>
    <message>
        <source>o grau da %1 vai de %2 a %3, não %4</source>
        <translation>the degree of the %1 goes from %2 to %3, not %4</translation>
    </message>
    <message>
        <source>chave inválida em --chaves: %1</source>
        <translation>invalid key in --chaves: %1</translation>
    </message>
    <message>
        <source>comando desconhecido: &quot;%1&quot; (use inserir, deletar, buscar, rotacionar-esq ou rotacionar-dir)</source>
        <translation>unknown command: &quot;%1&quot; (use inserir, deletar, buscar, rotacionar-esq or rotacionar-dir)</translation>
    </message>
    <message>
        <source>buscar pede um caractere</source>
        <translation>&quot;buscar&quot; takes a character</translation>
    </message>
    <message>
        <source>chave inválida: %1</source>
        <translation>invalid key: %1</translation>
    </message>
    <message>
        <source>%1 pede ao menos uma chave</source>
        <translation>&quot;%1&quot; takes at least one key</translation>
    </message>
    <message>
        <source>%1 pede uma chave só</source>
        <translation>&quot;%1&quot; takes a single key</translation>
    </message>
    <message>
        <source>%1 não está na árvore</source>
        <translation>%1 is not in the tree</translation>
    </message>
    <message>
        <source>não há listagem de &quot;%1&quot; no tipo %2 (use inserir, deletar, buscar, rotacionar-esq ou rotacionar-dir)</source>
        <translation>there is no listing of &quot;%1&quot; in the kind %2 (use inserir, deletar, buscar, rotacionar-esq or rotacionar-dir)</translation>
    </message>
    <message>
        <source>tipo de árvore desconhecido: &quot;%1&quot; (use %2)</source>
        <translation>unknown tree kind: &quot;%1&quot; (use %2)</translation>
    </message>
    <message>
        <source>o grau mínimo deve estar entre %1 e %2 (não %3)</source>
        <translation>the minimum degree must be between %1 and %2 (not %3)</translation>
    </message>
    <message>
        <source>o texto da árvore de prefixo tem mais de %1 caracteres</source>
        <translation>the prefix tree&apos;s text has more than %1 characters</translation>
    </message>
    <message>
        <source>chave inválida: &quot;%1&quot; (as chaves são inteiros de -32768 a 32767)</source>
        <translation>invalid key: &quot;%1&quot; (keys are integers from -32768 to 32767)</translation>
    </message>
    <message>
        <source>chaves demais: uma árvore tem no máximo %1 nós</source>
        <translation>too many keys: a tree has at most %1 nodes</translation>
    </message>
</context>
<context>
    <name>Listagens</name>
    <message>
        <source>Remoção na árvore AVL</source>
        <translation>Deletion in the AVL tree</translation>
    </message>
    <message>
        <source>DeletaAVL(T, z)        ▹ z ← Busca(T, k)</source>
        <translation>AVLDelete(T, z)        ▹ z ← Search(T, k)</translation>
    </message>
    <message>
        <source>  se z tem dois filhos:</source>
        <translation>  if z has two children:</translation>
    </message>
    <message>
        <source>    y ← o sucessor de z (o mínimo de z.dir)</source>
        <translation>    y ← the successor of z (the minimum of z.right)</translation>
    </message>
    <message>
        <source>    z.chave ← y.chave; z ← y</source>
        <translation>    z.key ← y.key; z ← y</translation>
    </message>
    <message>
        <source>  f ← o filho de z, ou nulo</source>
        <translation>  c ← the child of z, or nil</translation>
    </message>
    <message>
        <source>  p ← z.pai</source>
        <translation>  p ← z.parent</translation>
    </message>
    <message>
        <source>  põe f no lugar de z; libera z</source>
        <translation>  puts c in the place of z; frees z</translation>
    </message>
    <message>
        <source>  Rebalanceia(T, p)</source>
        <translation>  Rebalance(T, p)</translation>
    </message>
    <message>
        <source>// Só a chave do sucessor sobe: o nó z fica no seu lugar, com a sua altura.</source>
        <translation>// Only the successor&apos;s key moves up: the node z stays in its place, with its height.</translation>
    </message>
    <message>
        <source>Rebalanceamento da árvore AVL</source>
        <translation>Rebalancing the AVL tree</translation>
    </message>
    <message>
        <source>Rebalanceia(T, p)     ▹ p: o pai do nó ligado ou retirado</source>
        <translation>Rebalance(T, p)     ▹ p: the parent of the node linked or removed</translation>
    </message>
    <message>
        <source>  enquanto p ≠ nulo:</source>
        <translation>  while p ≠ nil:</translation>
    </message>
    <message>
        <source>    antes ← p.altura</source>
        <translation>    before ← p.height</translation>
    </message>
    <message>
        <source>    p.altura ← 1 + max(altura(p.esq), altura(p.dir))</source>
        <translation>    p.height ← 1 + max(height(p.left), height(p.right))</translation>
    </message>
    <message>
        <source>    se fator(p) &lt; −1:                   ▹ pesa à esquerda</source>
        <translation>    if bf(p) &lt; −1:                      ▹ left-heavy</translation>
    </message>
    <message>
        <source>      se fator(p.esq) &gt; 0: RotaçãoEsquerda(T, p.esq)</source>
        <translation>      if bf(p.left) &gt; 0: LeftRotate(T, p.left)</translation>
    </message>
    <message>
        <source>      RotaçãoDireita(T, p); p ← p.pai</source>
        <translation>      RightRotate(T, p); p ← p.parent</translation>
    </message>
    <message>
        <source>      se p.altura = antes: fim</source>
        <translation>      if p.height = before: stop</translation>
    </message>
    <message>
        <source>    senão se fator(p) &gt; 1:              ▹ pesa à direita</source>
        <translation>    else if bf(p) &gt; 1:                  ▹ right-heavy</translation>
    </message>
    <message>
        <source>      se fator(p.dir) &lt; 0: RotaçãoDireita(T, p.dir)</source>
        <translation>      if bf(p.right) &lt; 0: RightRotate(T, p.right)</translation>
    </message>
    <message>
        <source>      RotaçãoEsquerda(T, p); p ← p.pai</source>
        <translation>      LeftRotate(T, p); p ← p.parent</translation>
    </message>
    <message>
        <source>    senão se p.altura = antes: fim</source>
        <translation>    else if p.height = before: stop</translation>
    </message>
    <message>
        <source>    se p.pai = nulo: fim               ▹ chegou à raiz</source>
        <translation>    if p.parent = nil: stop             ▹ reached the root</translation>
    </message>
    <message>
        <source>    p ← p.pai</source>
        <translation>    p ← p.parent</translation>
    </message>
    <message>
        <source>// fator(x) = altura(x.dir) − altura(x.esq); um nó ausente tem altura 0.</source>
        <translation>// bf(x) = height(x.right) − height(x.left); a missing node has height 0.</translation>
    </message>
    <message>
        <source>// Cada rotação refaz as alturas dos dois nós que giraram.</source>
        <translation>// Each rotation recomputes the heights of the two nodes that turned.</translation>
    </message>
    <message>
        <source>Busca na árvore B+</source>
        <translation>Search in the B+ tree</translation>
    </message>
    <message>
        <source>BuscaB+(T, k)</source>
        <translation>B+Search(T, k)</translation>
    </message>
    <message>
        <source>  x ← T.raiz</source>
        <translation>  x ← T.root</translation>
    </message>
    <message>
        <source>  enquanto x não é folha:</source>
        <translation>  while x is not a leaf:</translation>
    </message>
    <message>
        <source>    i ← a primeira posição com k &lt; x.chave[i]</source>
        <translation>    i ← the first position with k &lt; x.key[i]</translation>
    </message>
    <message>
        <source>    x ← x.filho[i]      ▹ à direita de um separador igual a k</source>
        <translation>    x ← x.child[i]      ▹ to the right of a separator equal to k</translation>
    </message>
    <message>
        <source>  se k está em x: devolve x</source>
        <translation>  if k is in x: return x</translation>
    </message>
    <message>
        <source>  devolve nulo         ▹ k não está na árvore</source>
        <translation>  return nil           ▹ k is not in the tree</translation>
    </message>
    <message>
        <source>// Toda chave está numa folha: os nós internos só guardam cópias.</source>
        <translation>// Every key is in a leaf: the internal nodes only hold copies.</translation>
    </message>
    <message>
        <source>Busca de um intervalo na árvore B+</source>
        <translation>Range search in the B+ tree</translation>
    </message>
    <message>
        <source>BuscaIntervalo(T, a, b)      ▹ as chaves de a a b</source>
        <translation>RangeSearch(T, a, b)      ▹ the keys from a to b</translation>
    </message>
    <message>
        <source>    i ← a primeira posição com a ≤ x.chave[i]</source>
        <translation>    i ← the first position with a ≤ x.key[i]</translation>
    </message>
    <message>
        <source>    x ← x.filho[i]      ▹ à esquerda de um separador igual</source>
        <translation>    x ← x.child[i]      ▹ to the left of an equal separator</translation>
    </message>
    <message>
        <source>  repita:</source>
        <translation>  repeat:</translation>
    </message>
    <message>
        <source>    junta as chaves de x que estão entre a e b</source>
        <translation>    collects the keys of x between a and b</translation>
    </message>
    <message>
        <source>    se x tem uma chave &gt; b ou x.próxima = nulo: para</source>
        <translation>    if x has a key &gt; b or x.next = nil: stop</translation>
    </message>
    <message>
        <source>    x ← x.próxima       ▹ a folha vizinha, pela ligação</source>
        <translation>    x ← x.next          ▹ the neighbouring leaf, through the link</translation>
    </message>
    <message>
        <source>  devolve as chaves juntadas (talvez nenhuma)</source>
        <translation>  return the keys collected (perhaps none)</translation>
    </message>
    <message>
        <source>// Chaves iguais a um separador podem terminar a subárvore à esquerda dele:</source>
        <translation>// Keys equal to a separator may end the subtree to its left:</translation>
    </message>
    <message>
        <source>// por isso a descida fica à esquerda de um separador igual.</source>
        <translation>// so the descent keeps to the left of an equal separator.</translation>
    </message>
    <message>
        <source>Inserção na árvore B+</source>
        <translation>Insertion in the B+ tree</translation>
    </message>
    <message>
        <source>InsereB+(T, k)</source>
        <translation>B+Insert(T, k)</translation>
    </message>
    <message>
        <source>    x ← x.filho[i]</source>
        <translation>    x ← x.child[i]</translation>
    </message>
    <message>
        <source>  põe k em x, em ordem, depois das chaves iguais</source>
        <translation>  puts k in x, in order, after the equal keys</translation>
    </message>
    <message>
        <source>  enquanto x tem 2t chaves:</source>
        <translation>  while x has 2t keys:</translation>
    </message>
    <message>
        <source>    se x é folha:</source>
        <translation>    if x is a leaf:</translation>
    </message>
    <message>
        <source>      divide x em duas folhas de t chaves; copia a 1ª da direita no pai</source>
        <translation>      splits x into two leaves of t keys; copies the right one&apos;s 1st into the parent</translation>
    </message>
    <message>
        <source>    senão:</source>
        <translation>    else:</translation>
    </message>
    <message>
        <source>      divide x em t e t − 1 chaves; a mediana sobe para o pai</source>
        <translation>      splits x into t and t − 1 keys; the median moves up to the parent</translation>
    </message>
    <message>
        <source>    se x era a raiz: uma nova raiz com a chave que subiu; fim</source>
        <translation>    if x was the root: a new root with the key that moved up; stop</translation>
    </message>
    <message>
        <source>    x ← x.pai</source>
        <translation>    x ← x.parent</translation>
    </message>
    <message>
        <source>// Da folha só sobe uma cópia: a chave continua na folha da direita.</source>
        <translation>// From a leaf only a copy moves up: the key stays in the right leaf.</translation>
    </message>
    <message>
        <source>Remoção na árvore B+</source>
        <translation>Deletion in the B+ tree</translation>
    </message>
    <message>
        <source>DeletaB+(T, k)</source>
        <translation>B+Delete(T, k)</translation>
    </message>
    <message>
        <source>    x ← x.filho[i], i a primeira posição com k &lt; x.chave[i]</source>
        <translation>    x ← x.child[i], i the first position with k &lt; x.key[i]</translation>
    </message>
    <message>
        <source>  se k não está em x: fim           ▹ k não está na árvore</source>
        <translation>  if k is not in x: stop           ▹ k is not in the tree</translation>
    </message>
    <message>
        <source>  j ← a posição de k em x</source>
        <translation>  j ← the position of k in x</translation>
    </message>
    <message>
        <source>  retira x.chave[j]</source>
        <translation>  removes x.key[j]</translation>
    </message>
    <message>
        <source>  se j = 0: o separador que nomeava k passa à nova 1ª de x</source>
        <translation>  if j = 0: the separator that named k becomes the new 1st of x</translation>
    </message>
    <message>
        <source>  enquanto x ≠ T.raiz e x tem menos de t − 1 chaves:</source>
        <translation>  while x ≠ T.root and x has fewer than t − 1 keys:</translation>
    </message>
    <message>
        <source>    se o irmão esquerdo e tem ao menos t chaves:</source>
        <translation>    if the left sibling l has at least t keys:</translation>
    </message>
    <message>
        <source>      a última de e passa para x; o separador acompanha; fim</source>
        <translation>      the last of l moves to x; the separator follows; stop</translation>
    </message>
    <message>
        <source>    se o irmão direito d tem ao menos t chaves:</source>
        <translation>    if the right sibling r has at least t keys:</translation>
    </message>
    <message>
        <source>      a primeira de d passa para x; o separador acompanha; fim</source>
        <translation>      the first of r moves to x; the separator follows; stop</translation>
    </message>
    <message>
        <source>    junta x com o irmão (o esquerdo, se há); o separador sai do pai</source>
        <translation>    merges x with a sibling (the left one, if any); the separator leaves the parent</translation>
    </message>
    <message>
        <source>  se a raiz é interna e ficou sem chaves: o filho é a raiz</source>
        <translation>  if the root is internal and has no keys left: its child is the root</translation>
    </message>
    <message>
        <source>// Entre folhas o separador só nomeia a 1ª chave da direita; num nó</source>
        <translation>// Between leaves the separator only names the right one&apos;s 1st key; in an</translation>
    </message>
    <message>
        <source>// interno ele desce para o filho, como na árvore B.</source>
        <translation>// internal node it moves down into the child, as in the B-tree.</translation>
    </message>
    <message>
        <source>Busca na árvore B</source>
        <translation>Search in the B-tree</translation>
    </message>
    <message>
        <source>BuscaB(x, k)              ▹ x começa na raiz</source>
        <translation>BSearch(x, k)             ▹ x starts at the root</translation>
    </message>
    <message>
        <source>    i ← a primeira posição com k ≤ x.chave[i]</source>
        <translation>    i ← the first position with k ≤ x.key[i]</translation>
    </message>
    <message>
        <source>    se k = x.chave[i]: devolve (x, i)</source>
        <translation>    if k = x.key[i]: return (x, i)</translation>
    </message>
    <message>
        <source>    se x é folha: devolve nulo   ▹ k não está</source>
        <translation>    if x is a leaf: return nil   ▹ k is not there</translation>
    </message>
    <message>
        <source>// O filho i fica à esquerda da chave i; o filho i + 1, à direita.</source>
        <translation>// The child i is to the left of the key i; the child i + 1, to its right.</translation>
    </message>
    <message>
        <source>Inserção na árvore B</source>
        <translation>Insertion in the B-tree</translation>
    </message>
    <message>
        <source>InsereB(T, k)</source>
        <translation>BInsert(T, k)</translation>
    </message>
    <message>
        <source>  se T.raiz está cheia (2t − 1 chaves):</source>
        <translation>  if T.root is full (2t − 1 keys):</translation>
    </message>
    <message>
        <source>    s ← novo nó com s.filho[0] ← T.raiz; Divide(s, 0)</source>
        <translation>    s ← new node with s.child[0] ← T.root; Split(s, 0)</translation>
    </message>
    <message>
        <source>    T.raiz ← s              ▹ a árvore cresce pela raiz</source>
        <translation>    T.root ← s              ▹ the tree grows at the root</translation>
    </message>
    <message>
        <source>    se x.filho[i] está cheio:</source>
        <translation>    if x.child[i] is full:</translation>
    </message>
    <message>
        <source>      Divide(x, i)</source>
        <translation>      Split(x, i)</translation>
    </message>
    <message>
        <source>      se k &gt; x.chave[i]: i ← i + 1   ▹ a mediana que subiu decide</source>
        <translation>      if k &gt; x.key[i]: i ← i + 1   ▹ the median that moved up decides</translation>
    </message>
    <message>
        <source>Divide(x, i)                ▹ y ← x.filho[i], cheio; x não</source>
        <translation>Split(x, i)                 ▹ y ← x.child[i], full; x is not</translation>
    </message>
    <message>
        <source>  z ← novo nó com as t − 1 maiores chaves de y (e seus filhos)</source>
        <translation>  z ← new node with the t − 1 largest keys of y (and their children)</translation>
    </message>
    <message>
        <source>  a mediana de y sobe para x.chave[i]; z vira x.filho[i + 1]</source>
        <translation>  the median of y moves up to x.key[i]; z becomes x.child[i + 1]</translation>
    </message>
    <message>
        <source>// Divide todo nó cheio na descida: a folha sempre tem lugar.</source>
        <translation>// Splits every full node on the way down: the leaf always has room.</translation>
    </message>
    <message>
        <source>Remoção na árvore B</source>
        <translation>Deletion in the B-tree</translation>
    </message>
    <message>
        <source>DeletaB(x, k)      ▹ x é a raiz ou tem ao menos t chaves</source>
        <translation>BDelete(x, k)      ▹ x is the root or has at least t keys</translation>
    </message>
    <message>
        <source>  i ← a primeira posição com k ≤ x.chave[i]</source>
        <translation>  i ← the first position with k ≤ x.key[i]</translation>
    </message>
    <message>
        <source>  se k = x.chave[i]:</source>
        <translation>  if k = x.key[i]:</translation>
    </message>
    <message>
        <source>    se x é folha: retira k de x; fim                 ▹ caso 1</source>
        <translation>    if x is a leaf: removes k from x; stop           ▹ case 1</translation>
    </message>
    <message>
        <source>    y ← x.filho[i]; z ← x.filho[i + 1]</source>
        <translation>    y ← x.child[i]; z ← x.child[i + 1]</translation>
    </message>
    <message>
        <source>    se y tem ao menos t chaves:                      ▹ caso 2a</source>
        <translation>    if y has at least t keys:                        ▹ case 2a</translation>
    </message>
    <message>
        <source>      k&apos; ← o antecessor (a maior de y); x.chave[i] ← k&apos;; DeletaB(y, k&apos;)</source>
        <translation>      k&apos; ← the predecessor (the largest of y); x.key[i] ← k&apos;; BDelete(y, k&apos;)</translation>
    </message>
    <message>
        <source>    senão se z tem ao menos t chaves:                ▹ caso 2b</source>
        <translation>    else if z has at least t keys:                   ▹ case 2b</translation>
    </message>
    <message>
        <source>      k&apos; ← o sucessor (a menor de z); x.chave[i] ← k&apos;; DeletaB(z, k&apos;)</source>
        <translation>      k&apos; ← the successor (the smallest of z); x.key[i] ← k&apos;; BDelete(z, k&apos;)</translation>
    </message>
    <message>
        <source>    senão:                                          ▹ caso 2c</source>
        <translation>    else:                                            ▹ case 2c</translation>
    </message>
    <message>
        <source>      junta y, k e z em y; se a raiz ficou vazia, y é a raiz</source>
        <translation>      merges y, k and z into y; if the root is left empty, y is the root</translation>
    </message>
    <message>
        <source>      DeletaB(y, k)</source>
        <translation>      BDelete(y, k)</translation>
    </message>
    <message>
        <source>  senão se x é folha: fim                           ▹ k não está</source>
        <translation>  else if x is a leaf: stop                         ▹ k is not there</translation>
    </message>
    <message>
        <source>  senão: GaranteT(x, i); DeletaB(o filho onde k ficou, k)</source>
        <translation>  else: EnsureT(x, i); BDelete(the child where k ended up, k)</translation>
    </message>
    <message>
        <source>// Diferente de uma busca antes: com k ausente, os empréstimos e junções</source>
        <translation>// Unlike a search first: with k missing, the borrows and merges</translation>
    </message>
    <message>
        <source>// feitos na descida ficam, e a árvore pode até baixar de altura.</source>
        <translation>// made on the way down stay, and the tree may even lose height.</translation>
    </message>
    <message>
        <source>Descida na remoção: o filho precisa de t chaves</source>
        <translation>Descent in deletion: the child needs t keys</translation>
    </message>
    <message>
        <source>GaranteT(x, i)          ▹ c ← x.filho[i], onde k deve estar</source>
        <translation>EnsureT(x, i)           ▹ c ← x.child[i], where k must be</translation>
    </message>
    <message>
        <source>  se c tem ao menos t chaves: fim</source>
        <translation>  if c has at least t keys: stop</translation>
    </message>
    <message>
        <source>  c tem só t − 1 chaves:</source>
        <translation>  c has only t − 1 keys:</translation>
    </message>
    <message>
        <source>  se o irmão esquerdo e tem ao menos t chaves:       ▹ caso 3a</source>
        <translation>  if the left sibling l has at least t keys:         ▹ case 3a</translation>
    </message>
    <message>
        <source>    x.chave[i − 1] desce para c; a maior de e sobe para x</source>
        <translation>    x.key[i − 1] moves down into c; the largest of l moves up into x</translation>
    </message>
    <message>
        <source>  senão se o irmão direito d tem ao menos t chaves:  ▹ caso 3a</source>
        <translation>  else if the right sibling r has at least t keys:   ▹ case 3a</translation>
    </message>
    <message>
        <source>    x.chave[i] desce para c; a menor de d sobe para x</source>
        <translation>    x.key[i] moves down into c; the smallest of r moves up into x</translation>
    </message>
    <message>
        <source>  senão se c tem irmão esquerdo:                     ▹ caso 3b</source>
        <translation>  else if c has a left sibling:                      ▹ case 3b</translation>
    </message>
    <message>
        <source>    junta e, x.chave[i − 1] e c em e</source>
        <translation>    merges l, x.key[i − 1] and c into l</translation>
    </message>
    <message>
        <source>  senão:                                            ▹ caso 3b</source>
        <translation>  else:                                              ▹ case 3b</translation>
    </message>
    <message>
        <source>    junta c, x.chave[i] e d em c</source>
        <translation>    merges c, x.key[i] and r into c</translation>
    </message>
    <message>
        <source>  se a raiz ficou sem chaves: o nó juntado é a nova raiz</source>
        <translation>  if the root has no keys left: the merged node is the new root</translation>
    </message>
    <message>
        <source>// Um empréstimo leva junto o filho da ponta do irmão.</source>
        <translation>// A borrow takes along the child at the sibling&apos;s end.</translation>
    </message>
    <message>
        <source>Busca na árvore de busca</source>
        <translation>Search in the search tree</translation>
    </message>
    <message>
        <source>Busca(T, k)</source>
        <translation>Search(T, k)</translation>
    </message>
    <message>
        <source>  enquanto x ≠ nulo:</source>
        <translation>  while x ≠ nil:</translation>
    </message>
    <message>
        <source>    se k = x.chave: devolve x</source>
        <translation>    if k = x.key: return x</translation>
    </message>
    <message>
        <source>    se k &lt; x.chave:</source>
        <translation>    if k &lt; x.key:</translation>
    </message>
    <message>
        <source>      x ← x.esq</source>
        <translation>      x ← x.left</translation>
    </message>
    <message>
        <source>      x ← x.dir</source>
        <translation>      x ← x.right</translation>
    </message>
    <message>
        <source>  devolve nulo   ▹ k não está na árvore</source>
        <translation>  return nil   ▹ k is not in the tree</translation>
    </message>
    <message>
        <source>// Chaves iguais ficam à direita: a busca para na primeira que encontra.</source>
        <translation>// Equal keys go to the right: the search stops at the first it finds.</translation>
    </message>
    <message>
        <source>Inserção na árvore de busca</source>
        <translation>Insertion in the search tree</translation>
    </message>
    <message>
        <source>Insere(T, k)</source>
        <translation>Insert(T, k)</translation>
    </message>
    <message>
        <source>  z ← novo nó com a chave k</source>
        <translation>  z ← new node with the key k</translation>
    </message>
    <message>
        <source>  se T.raiz = nulo: T.raiz ← z; fim</source>
        <translation>  if T.root = nil: T.root ← z; stop</translation>
    </message>
    <message>
        <source>      se x.esq = nulo: x.esq ← z; z.pai ← x; fim</source>
        <translation>      if x.left = nil: x.left ← z; z.parent ← x; stop</translation>
    </message>
    <message>
        <source>      se x.dir = nulo: x.dir ← z; z.pai ← x; fim</source>
        <translation>      if x.right = nil: x.right ← z; z.parent ← x; stop</translation>
    </message>
    <message>
        <source>// Uma chave igual a uma já presente segue à direita, como uma maior:</source>
        <translation>// A key equal to one already there goes right, like a larger one:</translation>
    </message>
    <message>
        <source>// a árvore guarda todas as chaves repetidas.</source>
        <translation>// the tree keeps every repeated key.</translation>
    </message>
    <message>
        <source>Remoção na árvore de busca</source>
        <translation>Deletion in the search tree</translation>
    </message>
    <message>
        <source>Deleta(T, k)</source>
        <translation>Delete(T, k)</translation>
    </message>
    <message>
        <source>  z ← Busca(T, k); se z = nulo: fim</source>
        <translation>  z ← Search(T, k); if z = nil: stop</translation>
    </message>
    <message>
        <source>  se z tem dois filhos:               ▹ caso 3</source>
        <translation>  if z has two children:             ▹ case 3</translation>
    </message>
    <message>
        <source>    y ← z.dir                         ▹ o sucessor: um passo à direita,</source>
        <translation>    y ← z.right                       ▹ the successor: one step right,</translation>
    </message>
    <message>
        <source>    enquanto y.esq ≠ nulo: y ← y.esq  ▹ depois à esquerda até o fim</source>
        <translation>    while y.left ≠ nil: y ← y.left    ▹ then left to the end</translation>
    </message>
    <message>
        <source>  f ← o filho de z, ou nulo           ▹ caso 1: folha; caso 2: um filho</source>
        <translation>  c ← the child of z, or nil         ▹ case 1: leaf; case 2: one child</translation>
    </message>
    <message>
        <source>// Só a chave do sucessor sobe: o nó z fica no seu lugar.</source>
        <translation>// Only the successor&apos;s key moves up: the node z stays in its place.</translation>
    </message>
    <message>
        <source>Rotação à esquerda</source>
        <translation>Left rotation</translation>
    </message>
    <message>
        <source>RotaçãoEsquerda(T, x)</source>
        <translation>LeftRotate(T, x)</translation>
    </message>
    <message>
        <source>  y ← x.dir             ▹ nada se x não tem filho à direita</source>
        <translation>  y ← x.right           ▹ nothing if x has no right child</translation>
    </message>
    <message>
        <source>  x.dir ← y.esq</source>
        <translation>  x.right ← y.left</translation>
    </message>
    <message>
        <source>  se y.esq ≠ nulo: y.esq.pai ← x</source>
        <translation>  if y.left ≠ nil: y.left.parent ← x</translation>
    </message>
    <message>
        <source>  y.pai ← x.pai</source>
        <translation>  y.parent ← x.parent</translation>
    </message>
    <message>
        <source>  se x.pai = nulo: T.raiz ← y</source>
        <translation>  if x.parent = nil: T.root ← y</translation>
    </message>
    <message>
        <source>  senão se x = x.pai.esq: x.pai.esq ← y</source>
        <translation>  else if x = x.parent.left: x.parent.left ← y</translation>
    </message>
    <message>
        <source>  senão: x.pai.dir ← y</source>
        <translation>  else: x.parent.right ← y</translation>
    </message>
    <message>
        <source>  y.esq ← x; x.pai ← y  ▹ y sobe, x desce à esquerda</source>
        <translation>  y.left ← x; x.parent ← y  ▹ y moves up, x moves down to the left</translation>
    </message>
    <message>
        <source>// A rotação não muda cores nem a ordem das chaves.</source>
        <translation>// A rotation changes neither colors nor the order of the keys.</translation>
    </message>
    <message>
        <source>Rotação à direita</source>
        <translation>Right rotation</translation>
    </message>
    <message>
        <source>RotaçãoDireita(T, x)</source>
        <translation>RightRotate(T, x)</translation>
    </message>
    <message>
        <source>  y ← x.esq             ▹ nada se x não tem filho à esquerda</source>
        <translation>  y ← x.left            ▹ nothing if x has no left child</translation>
    </message>
    <message>
        <source>  x.esq ← y.dir</source>
        <translation>  x.left ← y.right</translation>
    </message>
    <message>
        <source>  se y.dir ≠ nulo: y.dir.pai ← x</source>
        <translation>  if y.right ≠ nil: y.right.parent ← x</translation>
    </message>
    <message>
        <source>  senão se x = x.pai.dir: x.pai.dir ← y</source>
        <translation>  else if x = x.parent.right: x.parent.right ← y</translation>
    </message>
    <message>
        <source>  senão: x.pai.esq ← y</source>
        <translation>  else: x.parent.left ← y</translation>
    </message>
    <message>
        <source>  y.dir ← x; x.pai ← y  ▹ y sobe, x desce à direita</source>
        <translation>  y.right ← x; x.parent ← y  ▹ y moves up, x moves down to the right</translation>
    </message>
    <message>
        <source>Inserção no heap</source>
        <translation>Insertion in the heap</translation>
    </message>
    <message>
        <source>InsereHeap(H, k)</source>
        <translation>HeapInsert(H, k)</translation>
    </message>
    <message>
        <source>  n ← novo nó com a chave k</source>
        <translation>  n ← new node with the key k</translation>
    </message>
    <message>
        <source>  se H está vazio: H.raiz ← n; fim</source>
        <translation>  if H is empty: H.root ← n; stop</translation>
    </message>
    <message>
        <source>  liga n na primeira vaga, em ordem de nível</source>
        <translation>  links n at the first free place, in level order</translation>
    </message>
    <message>
        <source>  Sobe(H, n)</source>
        <translation>  SiftUp(H, n)</translation>
    </message>
    <message>
        <source>Sobe(H, x)</source>
        <translation>SiftUp(H, x)</translation>
    </message>
    <message>
        <source>  enquanto x ≠ H.raiz:</source>
        <translation>  while x ≠ H.root:</translation>
    </message>
    <message>
        <source>    se x.pai.chave ≤ x.chave: fim</source>
        <translation>    if x.parent.key ≤ x.key: stop</translation>
    </message>
    <message>
        <source>    troca x.chave com x.pai.chave</source>
        <translation>    swaps x.key with x.parent.key</translation>
    </message>
    <message>
        <source>// A vaga vem do último nó: ao seu lado, ou abaixo do nó mais à esquerda</source>
        <translation>// The free place follows the last node: beside it, or below the leftmost node</translation>
    </message>
    <message>
        <source>// do nível seguinte. Uma chave igual à do pai para de subir.</source>
        <translation>// of the next level. A key equal to its parent&apos;s stops moving up.</translation>
    </message>
    <message>
        <source>Busca no heap</source>
        <translation>Search in the heap</translation>
    </message>
    <message>
        <source>ProcuraHeap(H, k)</source>
        <translation>HeapFind(H, k)</translation>
    </message>
    <message>
        <source>  fila ← [H.raiz]</source>
        <translation>  queue ← [H.root]</translation>
    </message>
    <message>
        <source>  enquanto a fila não está vazia:</source>
        <translation>  while the queue is not empty:</translation>
    </message>
    <message>
        <source>    x ← o primeiro da fila</source>
        <translation>    x ← the first in the queue</translation>
    </message>
    <message>
        <source>    se x.chave = k: devolve x</source>
        <translation>    if x.key = k: return x</translation>
    </message>
    <message>
        <source>    põe os filhos de x no fim da fila</source>
        <translation>    puts the children of x at the end of the queue</translation>
    </message>
    <message>
        <source>  devolve nulo   ▹ k não está no heap</source>
        <translation>  return nil   ▹ k is not in the heap</translation>
    </message>
    <message>
        <source>// Percorre nível a nível, sem pular a subárvore de uma chave maior:</source>
        <translation>// Walks level by level, without skipping the subtree of a larger key:</translation>
    </message>
    <message>
        <source>// depois de rotações à mão a ordem do heap pode não valer.</source>
        <translation>// after rotations by hand the heap order may not hold.</translation>
    </message>
    <message>
        <source>Remoção no heap</source>
        <translation>Deletion in the heap</translation>
    </message>
    <message>
        <source>DeletaHeap(H, x)     ▹ x = H.raiz: a extração do mínimo</source>
        <translation>HeapDelete(H, x)     ▹ x = H.root: extracting the minimum</translation>
    </message>
    <message>
        <source>  u ← o último nó, em ordem de nível</source>
        <translation>  u ← the last node, in level order</translation>
    </message>
    <message>
        <source>  x.chave ← u.chave</source>
        <translation>  x.key ← u.key</translation>
    </message>
    <message>
        <source>  retira u</source>
        <translation>  removes u</translation>
    </message>
    <message>
        <source>  se x ≠ H.raiz e x.chave &lt; x.pai.chave: Sobe(H, x)</source>
        <translation>  if x ≠ H.root and x.key &lt; x.parent.key: SiftUp(H, x)</translation>
    </message>
    <message>
        <source>  senão: Desce(H, x)</source>
        <translation>  else: SiftDown(H, x)</translation>
    </message>
    <message>
        <source>Desce(H, x)</source>
        <translation>SiftDown(H, x)</translation>
    </message>
    <message>
        <source>  enquanto x tem filho:</source>
        <translation>  while x has a child:</translation>
    </message>
    <message>
        <source>    m ← o filho menor de x (o esquerdo, se iguais)</source>
        <translation>    m ← the smaller child of x (the left one, if equal)</translation>
    </message>
    <message>
        <source>    se x.chave ≤ m.chave: fim</source>
        <translation>    if x.key ≤ m.key: stop</translation>
    </message>
    <message>
        <source>    troca x.chave com m.chave</source>
        <translation>    swaps x.key with m.key</translation>
    </message>
    <message>
        <source>    x ← m</source>
        <translation>    x ← m</translation>
    </message>
    <message>
        <source>// Sobe é a da inserção. Abaixo da raiz, a última chave pode ser menor</source>
        <translation>// SiftUp is the insertion&apos;s. Below the root, the last key may be smaller</translation>
    </message>
    <message>
        <source>// que o pai de x: então sobe; senão desce.</source>
        <translation>// than the parent of x: then it moves up; else down.</translation>
    </message>
    <message>
        <source>Montagem do código de prefixo</source>
        <translation>Building the prefix code</translation>
    </message>
    <message>
        <source>MontaCódigo(texto)</source>
        <translation>BuildCode(text)</translation>
    </message>
    <message>
        <source>  conta quantas vezes cada caractere aparece</source>
        <translation>  counts how many times each character appears</translation>
    </message>
    <message>
        <source>  para cada caractere c contado, em ordem de código:</source>
        <translation>  for each character c counted, in code order:</translation>
    </message>
    <message>
        <source>    Insere(H, folha(c, conta[c]))</source>
        <translation>    Insert(H, leaf(c, count[c]))</translation>
    </message>
    <message>
        <source>  enquanto H tem mais de uma árvore:</source>
        <translation>  while H has more than one tree:</translation>
    </message>
    <message>
        <source>    x ← ExtraiMínimo(H)   ▹ vira o filho do bit 0</source>
        <translation>    x ← ExtractMin(H)     ▹ becomes the child of bit 0</translation>
    </message>
    <message>
        <source>    y ← ExtraiMínimo(H)   ▹ vira o filho do bit 1</source>
        <translation>    y ← ExtractMin(H)     ▹ becomes the child of bit 1</translation>
    </message>
    <message>
        <source>    z ← nó(x, y) com z.conta ← x.conta + y.conta</source>
        <translation>    z ← node(x, y) with z.count ← x.count + y.count</translation>
    </message>
    <message>
        <source>    Insere(H, z)</source>
        <translation>    Insert(H, z)</translation>
    </message>
    <message>
        <source>  raiz ← ExtraiMínimo(H)   ▹ nulo se nada foi contado</source>
        <translation>  root ← ExtractMin(H)     ▹ nil if nothing was counted</translation>
    </message>
    <message>
        <source>  lê os códigos: 0 à esquerda, 1 à direita</source>
        <translation>  reads the codes: 0 to the left, 1 to the right</translation>
    </message>
    <message>
        <source>// Contagens iguais: sai antes a que o heap entrega antes (uma chave só</source>
        <translation>// Equal counts: the one the heap hands out first comes out first (a key only</translation>
    </message>
    <message>
        <source>// sobe se for menor que a do pai e, ao descer, vai ao filho esquerdo</source>
        <translation>// moves up if smaller than its parent&apos;s and, moving down, goes to the left child</translation>
    </message>
    <message>
        <source>// entre filhos iguais); as folhas entram em ordem de código.</source>
        <translation>// between equal children); the leaves go in in code order.</translation>
    </message>
    <message>
        <source>Busca de um caractere</source>
        <translation>Search for a character</translation>
    </message>
    <message>
        <source>ProcuraCaractere(T, c)</source>
        <translation>FindCharacter(T, c)</translation>
    </message>
    <message>
        <source>  fila ← [T.raiz]</source>
        <translation>  queue ← [T.root]</translation>
    </message>
    <message>
        <source>    se x é a folha de c: devolve x e o seu código</source>
        <translation>    if x is the leaf of c: return x and its code</translation>
    </message>
    <message>
        <source>  devolve nulo   ▹ c não está no texto</source>
        <translation>  return nil   ▹ c is not in the text</translation>
    </message>
    <message>
        <source>// A árvore não é ordenada por caractere: olha nó por nó, nível a nível.</source>
        <translation>// The tree is not ordered by character: it looks node by node, level by level.</translation>
    </message>
    <message>
        <source>// O código é o caminho da raiz: 0 a cada esquerda, 1 a cada direita.</source>
        <translation>// The code is the path from the root: 0 for each left, 1 for each right.</translation>
    </message>
    <message>
        <source>Splay: o nó sobe até a raiz</source>
        <translation>Splay: the node moves up to the root</translation>
    </message>
    <message>
        <source>Splay(T, x, a)        ▹ x sobe até ser filho de a (a raiz, se a = nulo)</source>
        <translation>Splay(T, x, a)        ▹ x moves up until a child of a (the root, if a = nil)</translation>
    </message>
    <message>
        <source>  enquanto x.pai ≠ a:</source>
        <translation>  while x.parent ≠ a:</translation>
    </message>
    <message>
        <source>    p ← x.pai; g ← p.pai</source>
        <translation>    p ← x.parent; g ← p.parent</translation>
    </message>
    <message>
        <source>    se g = a:                              ▹ zig</source>
        <translation>    if g = a:                              ▹ zig</translation>
    </message>
    <message>
        <source>      rotação em p, que sobe x</source>
        <translation>      rotation at p, which lifts x</translation>
    </message>
    <message>
        <source>    senão se x e p são filhos do mesmo lado:  ▹ zig-zig</source>
        <translation>    else if x and p are children on the same side:  ▹ zig-zig</translation>
    </message>
    <message>
        <source>      rotação em g, que sobe p; depois em p, que sobe x</source>
        <translation>      rotation at g, which lifts p; then at p, which lifts x</translation>
    </message>
    <message>
        <source>    senão:                                 ▹ zig-zag</source>
        <translation>    else:                                  ▹ zig-zag</translation>
    </message>
    <message>
        <source>      rotação em p, que sobe x; depois em g, que sobe x</source>
        <translation>      rotation at p, which lifts x; then at g, which lifts x</translation>
    </message>
    <message>
        <source>// A busca leva à raiz o nó que achou, ou o último que viu; a inserção,</source>
        <translation>// A search brings to the root the node it found, or the last one it saw; an insertion,</translation>
    </message>
    <message>
        <source>// o nó novo; a remoção, o nó que sai.</source>
        <translation>// the new node; a deletion, the node that leaves.</translation>
    </message>
    <message>
        <source>Remoção na árvore splay</source>
        <translation>Deletion in the splay tree</translation>
    </message>
    <message>
        <source>DeletaSplay(T, x)      ▹ x ← Busca(T, k)</source>
        <translation>SplayDelete(T, x)      ▹ x ← Search(T, k)</translation>
    </message>
    <message>
        <source>  Splay(T, x, nulo)     ▹ x vai à raiz</source>
        <translation>  Splay(T, x, nil)      ▹ x goes to the root</translation>
    </message>
    <message>
        <source>  e ← x.esq; d ← x.dir</source>
        <translation>  l ← x.left; r ← x.right</translation>
    </message>
    <message>
        <source>  se e = nulo: T.raiz ← d</source>
        <translation>  if l = nil: T.root ← r</translation>
    </message>
    <message>
        <source>  senão:</source>
        <translation>  else:</translation>
    </message>
    <message>
        <source>    m ← o maior de e; Splay(T, m, x)  ▹ m, sem filho à direita</source>
        <translation>    m ← the largest of l; Splay(T, m, x)  ▹ m, with no right child</translation>
    </message>
    <message>
        <source>    m.dir ← d; T.raiz ← m</source>
        <translation>    m.right ← r; T.root ← m</translation>
    </message>
    <message>
        <source>  libera x</source>
        <translation>  frees x</translation>
    </message>
    <message>
        <source>// Com k ausente, a busca leva à raiz o último nó que viu, e nada sai.</source>
        <translation>// With k missing, the search brings to the root the last node it saw, and nothing leaves.</translation>
    </message>
    <message>
        <source>Inserção na treap</source>
        <translation>Insertion in the treap</translation>
    </message>
    <message>
        <source>InsereTreap(T, k)</source>
        <translation>TreapInsert(T, k)</translation>
    </message>
    <message>
        <source>  p ← um número sorteado de 0 a 99</source>
        <translation>  p ← a number drawn at random from 0 to 99</translation>
    </message>
    <message>
        <source>  z ← Insere(T, k) com a prioridade p   ▹ como na árvore de busca</source>
        <translation>  z ← Insert(T, k) with the priority p   ▹ as in the search tree</translation>
    </message>
    <message>
        <source>  enquanto z.pai ≠ nulo e z.prioridade &gt; z.pai.prioridade:</source>
        <translation>  while z.parent ≠ nil and z.priority &gt; z.parent.priority:</translation>
    </message>
    <message>
        <source>    se z = z.pai.esq: RotaçãoDireita(T, z.pai)</source>
        <translation>    if z = z.parent.left: RightRotate(T, z.parent)</translation>
    </message>
    <message>
        <source>    senão: RotaçãoEsquerda(T, z.pai)</source>
        <translation>    else: LeftRotate(T, z.parent)</translation>
    </message>
    <message>
        <source>// Cada rotação sobe z um nível sem mudar a ordem das chaves; no fim</source>
        <translation>// Each rotation lifts z one level without changing the order of the keys; at the end</translation>
    </message>
    <message>
        <source>// nenhum pai tem prioridade menor que a de um filho.</source>
        <translation>// no parent has a lower priority than a child.</translation>
    </message>
    <message>
        <source>Remoção na treap</source>
        <translation>Deletion in the treap</translation>
    </message>
    <message>
        <source>DeletaTreap(T, z)      ▹ z ← Busca(T, k)</source>
        <translation>TreapDelete(T, z)      ▹ z ← Search(T, k)</translation>
    </message>
    <message>
        <source>  enquanto z tem filho:</source>
        <translation>  while z has a child:</translation>
    </message>
    <message>
        <source>    se z.dir = nulo ou</source>
        <translation>    if z.right = nil or</translation>
    </message>
    <message>
        <source>       (z.esq ≠ nulo e z.esq.prioridade ≥ z.dir.prioridade):</source>
        <translation>       (z.left ≠ nil and z.left.priority ≥ z.right.priority):</translation>
    </message>
    <message>
        <source>      RotaçãoDireita(T, z)      ▹ z.esq sobe, z desce</source>
        <translation>      RightRotate(T, z)         ▹ z.left moves up, z moves down</translation>
    </message>
    <message>
        <source>      RotaçãoEsquerda(T, z)     ▹ z.dir sobe, z desce</source>
        <translation>      LeftRotate(T, z)          ▹ z.right moves up, z moves down</translation>
    </message>
    <message>
        <source>  z é folha: retira z do pai; libera z</source>
        <translation>  z is a leaf: removes z from its parent; frees z</translation>
    </message>
    <message>
        <source>// Sobe o filho de prioridade maior (o esquerdo no empate): a ordem de</source>
        <translation>// The child of higher priority moves up (the left one on a tie): the heap</translation>
    </message>
    <message>
        <source>// heap continua valendo em volta do caminho de z.</source>
        <translation>// order keeps holding around the path of z.</translation>
    </message>
    <message>
        <source>Conserto da inserção verde-amarela</source>
        <translation>Green-yellow insertion fix-up</translation>
    </message>
    <message>
        <source>ConsertaInserção(T, x)      ▹ x: o nó novo, verde</source>
        <translation>InsertFixup(T, x)           ▹ x: the new node, green</translation>
    </message>
    <message>
        <source>  enquanto x ≠ T.raiz e x.pai é verde:</source>
        <translation>  while x ≠ T.root and x.parent is green:</translation>
    </message>
    <message>
        <source>    p ← x.pai</source>
        <translation>    p ← x.parent</translation>
    </message>
    <message>
        <source>    se p = T.raiz: p.cor ← amarelo; fim</source>
        <translation>    if p = T.root: p.color ← yellow; stop</translation>
    </message>
    <message>
        <source>    g ← p.pai; t ← o outro filho de g (o tio)</source>
        <translation>    g ← p.parent; u ← the other child of g (the uncle)</translation>
    </message>
    <message>
        <source>    se t é verde:                          ▹ caso 1</source>
        <translation>    if u is green:                         ▹ case 1</translation>
    </message>
    <message>
        <source>      p.cor ← amarelo; t.cor ← amarelo; g.cor ← verde</source>
        <translation>      p.color ← yellow; u.color ← yellow; g.color ← green</translation>
    </message>
    <message>
        <source>      x ← g</source>
        <translation>      x ← g</translation>
    </message>
    <message>
        <source>    senão:                  ▹ t amarelo (um tio nulo conta como amarelo)</source>
        <translation>    else:                   ▹ u yellow (a nil uncle counts as yellow)</translation>
    </message>
    <message>
        <source>      se x é filho de dentro de p:         ▹ caso 2</source>
        <translation>      if x is an inner child of p:         ▹ case 2</translation>
    </message>
    <message>
        <source>        x ← p; rotação em x, para fora</source>
        <translation>        x ← p; rotation at x, outwards</translation>
    </message>
    <message>
        <source>      x.pai.cor ← amarelo; g.cor ← verde    ▹ caso 3</source>
        <translation>      x.parent.color ← yellow; g.color ← green    ▹ case 3</translation>
    </message>
    <message>
        <source>      rotação em g, para o lado oposto ao de x</source>
        <translation>      rotation at g, towards the side opposite to x</translation>
    </message>
    <message>
        <source>  fim: x é a raiz ou o pai de x é amarelo</source>
        <translation>  stop: x is the root or the parent of x is yellow</translation>
    </message>
    <message>
        <source>// Com p à direita de g, troque esquerda e direita.</source>
        <translation>// With p to the right of g, swap left and right.</translation>
    </message>
    <message>
        <source>// Diferente do livro: a raiz não é pintada de amarelo ao fim; fica amarela</source>
        <translation>// Unlike the textbook: the root is not painted yellow at the end; it turns yellow</translation>
    </message>
    <message>
        <source>// só na linha 4, quando um filho verde ficaria pendurado numa raiz verde.</source>
        <translation>// only on line 4, when a green child would hang from a green root.</translation>
    </message>
    <message>
        <source>Remoção verde-amarela</source>
        <translation>Green-yellow deletion</translation>
    </message>
    <message>
        <source>DeletaVA(T, z)</source>
        <translation>GYDelete(T, z)</translation>
    </message>
    <message>
        <source>    z.chave ← y.chave; z ← y          ▹ o nó de cima guarda a sua cor</source>
        <translation>    z.key ← y.key; z ← y              ▹ the upper node keeps its color</translation>
    </message>
    <message>
        <source>  x ← o filho de z; se não há: x ← um nó nulo, amarelo, provisório</source>
        <translation>  x ← the child of z; if none: x ← a temporary nil node, yellow</translation>
    </message>
    <message>
        <source>  põe x no lugar de z; libera z</source>
        <translation>  puts x in the place of z; frees z</translation>
    </message>
    <message>
        <source>  se z era amarelo: ConsertaRemoção(T, x)</source>
        <translation>  if z was yellow: DeleteFixup(T, x)</translation>
    </message>
    <message>
        <source>  senão: nada a consertar</source>
        <translation>  else: nothing to fix</translation>
    </message>
    <message>
        <source>  tira o nó nulo provisório, se houver</source>
        <translation>  takes out the temporary nil node, if any</translation>
    </message>
    <message>
        <source>// O nó nulo não é uma chave: só marca onde falta um amarelo.</source>
        <translation>// The nil node is not a key: it only marks where a yellow is missing.</translation>
    </message>
    <message>
        <source>Conserto da remoção verde-amarela</source>
        <translation>Green-yellow deletion fix-up</translation>
    </message>
    <message>
        <source>ConsertaRemoção(T, x)   ▹ falta um amarelo no caminho de x</source>
        <translation>DeleteFixup(T, x)       ▹ a yellow is missing on the path of x</translation>
    </message>
    <message>
        <source>  enquanto x ≠ T.raiz e x é amarelo:</source>
        <translation>  while x ≠ T.root and x is yellow:</translation>
    </message>
    <message>
        <source>    p ← x.pai; w ← o outro filho de p (o irmão)</source>
        <translation>    p ← x.parent; w ← the other child of p (the sibling)</translation>
    </message>
    <message>
        <source>    se w é verde:                                ▹ caso 1</source>
        <translation>    if w is green:                               ▹ case 1</translation>
    </message>
    <message>
        <source>      w.cor ← amarelo; p.cor ← verde</source>
        <translation>      w.color ← yellow; p.color ← green</translation>
    </message>
    <message>
        <source>      rotação em p, para o lado de x; volta ao início</source>
        <translation>      rotation at p, towards the side of x; back to the start</translation>
    </message>
    <message>
        <source>    senão se os dois filhos de w são amarelos:    ▹ caso 2</source>
        <translation>    else if both children of w are yellow:       ▹ case 2</translation>
    </message>
    <message>
        <source>      w.cor ← verde</source>
        <translation>      w.color ← green</translation>
    </message>
    <message>
        <source>      x ← p</source>
        <translation>      x ← p</translation>
    </message>
    <message>
        <source>    senão se o sobrinho de fora é amarelo:       ▹ caso 3</source>
        <translation>    else if the far nephew is yellow:            ▹ case 3</translation>
    </message>
    <message>
        <source>      sobrinho de dentro.cor ← amarelo; w.cor ← verde</source>
        <translation>      near nephew.color ← yellow; w.color ← green</translation>
    </message>
    <message>
        <source>      rotação em w, para fora; volta ao início</source>
        <translation>      rotation at w, outwards; back to the start</translation>
    </message>
    <message>
        <source>    senão:                                       ▹ caso 4</source>
        <translation>    else:                                        ▹ case 4</translation>
    </message>
    <message>
        <source>      w.cor ← p.cor; p.cor ← amarelo; sobrinho de fora.cor ← amarelo</source>
        <translation>      w.color ← p.color; p.color ← yellow; far nephew.color ← yellow</translation>
    </message>
    <message>
        <source>      rotação em p, para o lado de x; x ← T.raiz</source>
        <translation>      rotation at p, towards the side of x; x ← T.root</translation>
    </message>
    <message>
        <source>  x.cor ← amarelo</source>
        <translation>  x.color ← yellow</translation>
    </message>
    <message>
        <source>// Com x à direita de p, troque esquerda e direita. A linha 16 pinta de</source>
        <translation>// With x to the right of p, swap left and right. Line 16 paints</translation>
    </message>
    <message>
        <source>// amarelo um x verde e, após o caso 4, a raiz, mesmo quando ela já podia</source>
        <translation>// a green x yellow and, after case 4, the root, even when it could</translation>
    </message>
    <message>
        <source>// ficar verde. Sem irmão (após rotações à mão) o conserto para ali.</source>
        <translation>// stay green. Without a sibling (after rotations by hand) the fix-up stops there.</translation>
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
    <message>
        <source>Aumentar Zoom</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Diminuir Zoom</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zoom 100 %</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Ajustar à Ja&amp;nela</source>
        <translation>Fit &amp;to Window</translation>
    </message>
</context>
<context>
    <name>Opcoes</name>
    <message>
        <source>Grau mínimo da árvore B ou da árvore B+, de 2 a 20 (2 quando omitido).</source>
        <translation>Minimum degree of the B-tree or the B+ tree, from 2 to 20 (2 when omitted).</translation>
    </message>
    <message>
        <source>Para treap: a semente do gerador das prioridades, de 0 a 4294967295 (1 quando omitida); a mesma semente dá sempre as mesmas prioridades. Com --folha: a semente dos sorteios, de 0 a 999999999; a mesma semente dá a mesma folha.</source>
        <translation>For treap: the seed of the priorities&apos; generator, from 0 to 4294967295 (1 when omitted); the same seed always gives the same priorities. With --folha: the seed of the draws, from 0 to 999999999; the same seed gives the same sheet.</translation>
    </message>
    <message>
        <source>Chaves inseridas uma a uma, inteiros de -32768 a 32767 separados por espaços; para prefix, o texto cujos caracteres são contados, como na janela.</source>
        <translation>Keys inserted one by one, integers from -32768 to 32767 separated by spaces; for prefix, the text whose characters are counted, as in the window.</translation>
    </message>
    <message>
        <source>Grava a figura da árvore em ARQUIVO, no formato dado pela extensão: .png, .svg, .pdf ou .tex (TikZ); com .quelvo, grava uma sessão de uma janela com a árvore exata, para comparar como texto.</source>
        <translation>Writes the tree&apos;s figure to ARQUIVO, in the format its extension gives: .png, .svg, .pdf or .tex (TikZ); with .quelvo, writes a session of one window with the exact tree, to compare as text.</translation>
    </message>
    <message>
        <source>Chaves deletadas depois das inserções, separadas por espaços.</source>
        <translation>Keys deleted after the insertions, separated by spaces.</translation>
    </message>
    <message>
        <source>Desenha marcado o nó que contém a chave K.</source>
        <translation>Draws the node holding the key K marked.</translation>
    </message>
    <message>
        <source>Fator de largura: a largura do desenho é a da janela vezes F (1 quando omitido).</source>
        <translation>Width factor: the drawing is the window&apos;s width times F (1 when omitted).</translation>
    </message>
    <message>
        <source>Tamanho em pixels da área da janela que o desenho usa, largura x altura (800x600 quando omitido).</source>
        <translation>Size in pixels of the window area the drawing uses, width x height (800x600 when omitted).</translation>
    </message>
    <message>
        <source>Mantém o fundo da janela (a cor de fundo e a figura &quot;Fundo&quot;); sem ela, o fundo é branco.</source>
        <translation>Keeps the window&apos;s background (the background color and the &quot;Fundo&quot; picture); without it, the background is white.</translation>
    </message>
    <message>
        <source>Mantém toda a área da janela (--tamanho), com a árvore centrada nela; sem ela, a figura é recortada ao desenho, com margem de 10 pixels.</source>
        <translation>Keeps the whole window area (--tamanho), with the tree centered in it; without it, the figure is cropped to the drawing, with a 10-pixel margin.</translation>
    </message>
    <message>
        <source>Só para SVG: cada chave vira o contorno das letras (e fica como título, para a busca), em vez de texto na fonte embutida.</source>
        <translation>SVG only: each key becomes the outline of its letters (and stays as a title, for searching), instead of text in the embedded font.</translation>
    </message>
    <message>
        <source>Só para PNG: 1 (os pixels da janela, quando omitido) ou 2 (o dobro, para impressão).</source>
        <translation>PNG only: 1 (the window&apos;s pixels, when omitted) or 2 (twice as many, for print).</translation>
    </message>
    <message>
        <source>As cores da figura: padrao (as da tela, quando omitido) ou alto-contraste (chaves a 7:1 sobre as caixas, arestas e rótulos pretos sobre fundo branco, sem a figura &quot;Fundo&quot;).</source>
        <translation>The figure&apos;s colors: padrao (the screen&apos;s, when omitted) or alto-contraste (keys at 7:1 on their boxes, black edges and labels on a white background, without the &quot;Fundo&quot; picture).</translation>
    </message>
    <message>
        <source>O tamanho das caixas e das chaves em porcento: 100 (quando omitido), 125, 150 ou 200.</source>
        <translation>The size of the boxes and keys in percent: 100 (when omitted), 125, 150 or 200.</translation>
    </message>
    <message>
        <source>Monta a árvore, executa o COMANDO (inserir K, deletar K, buscar K, rotacionar-esq K ou rotacionar-dir K; na árvore B+, buscar K1 K2 busca o intervalo) e imprime os passos, um por linha.</source>
        <translation>Builds the tree, runs the COMANDO (inserir K, deletar K, buscar K, rotacionar-esq K or rotacionar-dir K; in the B+ tree, buscar K1 K2 searches the range) and prints the steps, one a line.</translation>
    </message>
    <message>
        <source>Com --passos e --exportar .pdf: passos por página do folheto, 1 (quando omitido), 2, 4 ou 6.</source>
        <translation>With --passos and --exportar .pdf: steps per page of the handout, 1 (when omitted), 2, 4 or 6.</translation>
    </message>
    <message>
        <source>Papel do folheto: a4 (quando omitido) ou carta.</source>
        <translation>Paper of the handout: a4 (when omitted) or carta (letter).</translation>
    </message>
    <message>
        <source>Orientação do folheto: retrato (quando omitida) ou paisagem.</source>
        <translation>Orientation of the handout: retrato (portrait, when omitted) or paisagem (landscape).</translation>
    </message>
    <message>
        <source>Com --passos e --exportar .pdf: um passo por página de 16:9, para projetar, em vez do folheto.</source>
        <translation>With --passos and --exportar .pdf: one step per 16:9 page, for projecting, instead of the handout.</translation>
    </message>
    <message>
        <source>Com --passos e --exportar PASTA/: o formato das imagens, uma por passo, svg (quando omitido) ou png.</source>
        <translation>With --passos and --exportar FOLDER/: the format of the images, one per step, svg (when omitted) or png.</translation>
    </message>
    <message>
        <source>Largura em pixels da animação .gif ou .webp, de 100 a 3840 (800 quando omitida).</source>
        <translation>Width in pixels of the .gif or .webp animation, from 100 to 3840 (800 when omitted).</translation>
    </message>
    <message>
        <source>Passos por segundo da animação, de 0.25 a 4 (1 quando omitida); cada movimento leva um terço do passo.</source>
        <translation>Steps per second of the animation, from 0.25 to 4 (1 when omitted); each movement takes a third of the step.</translation>
    </message>
    <message>
        <source>A animação sem a legenda de cada passo abaixo da árvore.</source>
        <translation>The animation without each step&apos;s caption below the tree.</translation>
    </message>
    <message>
        <source>Com --passos: acrescenta a cada passo uma quarta coluna, a linha do pseudocódigo que ele executou.</source>
        <translation>With --passos: adds to each step a fourth column, the pseudo-code line it ran.</translation>
    </message>
    <message>
        <source>Imprime o pseudocódigo da OPERACAO (inserir, deletar, buscar, rotacionar-esq ou rotacionar-dir) no tipo dado por --tipo, com a identificação de cada linha.</source>
        <translation>Prints the pseudo-code of the OPERACAO (inserir, deletar, buscar, rotacionar-esq or rotacionar-dir) in the kind given by --tipo, with each line&apos;s id.</translation>
    </message>
    <message>
        <source>Grava uma folha de exercícios em ARQUIVO.pdf e o gabarito em ARQUIVO-gabarito.pdf (A4), ou, com a extensão .json, os exercícios e as respostas como dados. Com --folha, --tipo aceita vários tipos separados por vírgulas.</source>
        <translation>Writes an exercise sheet to ARQUIVO.pdf and its answer key to ARQUIVO-gabarito.pdf (A4), or, with the .json extension, the exercises and answers as data. With --folha, --tipo takes several kinds separated by commas.</translation>
    </message>
    <message>
        <source>Com --folha: quantos exercícios, de 1 a 30 (8 quando omitido).</source>
        <translation>With --folha: how many exercises, from 1 to 30 (8 when omitted).</translation>
    </message>
    <message>
        <source>Com --folha: facil (até 7 nós), medio (até 15, quando omitido) ou dificil (até 31).</source>
        <translation>With --folha: facil (easy, up to 7 nodes), medio (medium, up to 15, when omitted) or dificil (hard, up to 31).</translation>
    </message>
    <message>
        <source>Com --folha: o título da folha (&quot;Exercícios&quot; quando omitido).</source>
        <translation>With --folha: the sheet&apos;s title (&quot;Exercícios&quot; when omitted).</translation>
    </message>
    <message>
        <source>Abre o programa com o exercício do CODIGO (por exemplo VA-PINTE-2-81734); com --folha, grava a folha desse exercício, sem abrir janela.</source>
        <translation>Opens the program with the exercise of the CODIGO (for example VA-PINTE-2-81734); with --folha, writes the sheet of that exercise, without opening a window.</translation>
    </message>
    <message>
        <source>O idioma da interface e das mensagens: pt (quando omitido) ou en.</source>
        <translation>The language of the interface and messages: pt (when omitted) or en.</translation>
    </message>
    <message>
        <source>Mostra esta ajuda e termina.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Uso: quelvo [opções]

Sem opções, abre o Quelvo de Árvores com suas janelas. Com --exportar ou --passos, monta a árvore
do tipo dado com as chaves dadas, faz o pedido e termina, sem abrir janela nenhuma e sem precisar
de tela.

Exemplo: quelvo --tipo va --chaves &quot;1 2 3 4 5 6 7 8 9 10&quot; --exportar arvore.svg

Opções:
</source>
        <translation>Usage: quelvo [options]

Without options, opens Quelvo Trees with its windows. With --exportar or --passos, builds the tree
of the kind given with the keys given, does what was asked and exits, without opening any window
and without needing a display.

Example: quelvo --tipo va --chaves &quot;1 2 3 4 5 6 7 8 9 10&quot; --exportar tree.svg

Options:
</translation>
    </message>
    <message>
        <source>
Exemplo de folha: quelvo --folha prova.pdf --tipo va,bst --exercicios pinte,onde --quantidade 8
  --dificuldade medio --semente 42 --titulo &quot;Prova 1&quot;
Com --folha prova.json, o arquivo é um objeto JSON {&quot;formato&quot;: &quot;quelvo-exercicios&quot;, &quot;versao&quot;: 1,
  &quot;titulo&quot;, &quot;exercicios&quot;: [...]}; cada exercício traz numero, codigo, arvore, exercicio,
  dificuldade, enunciado, chaves (na ordem de inserção), grau (árvore B), niveis (a árvore nível
  a nível, null num lugar vazio), parametros (chave, ordem), resposta (impossivel e cores por
  chave; no e lado; ordem) e resposta_em_texto. O formato completo está na ajuda do programa.
</source>
        <translation>
Sheet example: quelvo --folha test.pdf --tipo va,bst --exercicios pinte,onde --quantidade 8
  --dificuldade medio --semente 42 --titulo &quot;Test 1&quot;
With --folha test.json, the file is a JSON object {&quot;formato&quot;: &quot;quelvo-exercicios&quot;, &quot;versao&quot;: 1,
  &quot;titulo&quot;, &quot;exercicios&quot;: [...]}; each exercise holds numero, codigo, arvore, exercicio,
  dificuldade, enunciado, chaves (in insertion order), grau (B-tree), niveis (the tree level
  by level, null in an empty place), parametros (chave, ordem), resposta (impossivel and cores by
  key; no and lado; ordem) and resposta_em_texto. The full format is in the program&apos;s help.
</translation>
    </message>
    <message>
        <source>Com --folha: os exercícios, separados por vírgulas: pinte (Pinte a árvore), onde (Onde entra?), percurso, proximo (Qual o próximo passo?), sobe (Qual chave sobe?), conserte (Conserte a árvore), empresta (Empresta ou junta?), una (Una as duas menores), codigo (Qual o código de c?), extraia (Extraia o mínimo) e insira (Insira K); todos os que se aplicam, quando omitido.</source>
        <translation>With --folha: the exercises, separated by commas: pinte (Colour the tree), onde (Where does it go?), percurso (traversal), proximo (What is the next step?), sobe (Which key moves up?), conserte (Fix the tree), empresta (Borrow or merge?), una (Unite the two smallest), codigo (What is the code of c?), extraia (Extract the minimum) and insira (Insert K); all that apply, when omitted.</translation>
    </message>
    <message>
        <source>
Saída: 0 quando tudo deu certo, 1 quando a figura, os passos ou a folha não puderam ser
  gravados, 2 quando os argumentos estão errados.
</source>
        <translation>
Exit status: 0 when everything went well, 1 when the figure, the steps or the sheet could not
  be written, 2 when the arguments are wrong.
</translation>
    </message>
</context>
<context>
    <name>Painel</name>
    <message>
        <source>Sem pseudocódigo</source>
        <translation>No pseudo-code</translation>
    </message>
    <message>
        <source>pt_BR</source>
        <translation>en_US</translation>
    </message>
    <message>
        <source>Passo a Passo</source>
        <translation>Step by Step</translation>
    </message>
    <message>
        <source>Primeiro passo (Home)</source>
        <translation>First step (Home)</translation>
    </message>
    <message>
        <source>Chave anterior (Page Up)</source>
        <translation>Previous key (Page Up)</translation>
    </message>
    <message>
        <source>Passo anterior (←)</source>
        <translation>Previous step (←)</translation>
    </message>
    <message>
        <source>Reproduz / pausa (Espaço)</source>
        <translation>Play / pause (Space)</translation>
    </message>
    <message>
        <source>Próximo passo (→)</source>
        <translation>Next step (→)</translation>
    </message>
    <message>
        <source>Próxima chave (Page Down)</source>
        <translation>Next key (Page Down)</translation>
    </message>
    <message>
        <source>Último passo (End)</source>
        <translation>Last step (End)</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Mostra ou esconde o pseudocódigo do passo</source>
        <translation>Shows or hides the step&apos;s pseudo-code</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Passos por segundo</source>
        <translation>Steps per second</translation>
    </message>
    <message>
        <source>Nenhum passo</source>
        <translation>No steps</translation>
    </message>
    <message>
        <source>Os passos do próximo comando da janela aparecem aqui.</source>
        <translation>The steps of the window&apos;s next command appear here.</translation>
    </message>
    <message>
        <source>Passo %1 de %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>Regras</name>
    <message>
        <source>1 nó</source>
        <translation>1 node</translation>
    </message>
    <message>
        <source>%1 nós</source>
        <translation>%1 nodes</translation>
    </message>
    <message>
        <source>%1 — %2, %3, altura %4 —</source>
        <translation>%1 — %2, %3, height %4 —</translation>
    </message>
    <message>
        <source>1 chave</source>
        <translation>1 key</translation>
    </message>
    <message>
        <source>%1 chaves</source>
        <translation>%1 keys</translation>
    </message>
    <message>
        <source>%1 — %2, altura %3 —</source>
        <translation>%1 — %2, height %3 —</translation>
    </message>
    <message>
        <source> (nó %1)</source>
        <translation> (node %1)</translation>
    </message>
    <message>
        <source> · raiz VERDE</source>
        <translation> · root GREEN</translation>
    </message>
    <message>
        <source> · raiz AMARELO</source>
        <translation> · root YELLOW</translation>
    </message>
    <message>
        <source> — ✘ estrutura: %1</source>
        <translation> — ✘ structure: %1</translation>
    </message>
    <message>
        <source>%1 · %2 · altura %3</source>
        <translation>%1 · %2 · height %3</translation>
    </message>
    <message>
        <source>
Clique para marcar o nó %1.</source>
        <translation>
Click to mark the node %1.</translation>
    </message>
    <message>
        <source>%1 fora de ordem (entre %2 e %3)</source>
        <translation>%1 out of order (between %2 and %3)</translation>
    </message>
    <message>
        <source>%1 fora de ordem (a partir de %2)</source>
        <translation>%1 out of order (from %2 up)</translation>
    </message>
    <message>
        <source>%1 fora de ordem (até %2)</source>
        <translation>%1 out of order (up to %2)</translation>
    </message>
    <message>
        <source>espaço</source>
        <translation>space</translation>
    </message>
    <message>
        <source>código %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>o VERDE %1 tem filho VERDE</source>
        <translation>the GREEN %1 has a GREEN child</translation>
    </message>
    <message>
        <source>sob %1: %2 AMARELOS à esquerda, %3 à direita</source>
        <translation>under %1: %2 YELLOWs on the left, %3 on the right</translation>
    </message>
    <message>
        <source>%1 vem depois de um lugar vazio</source>
        <translation>%1 comes after an empty place</translation>
    </message>
    <message>
        <source>%1 é maior que o filho %2</source>
        <translation>%1 is greater than its child %2</translation>
    </message>
    <message>
        <source>%1 é folha sem caractere</source>
        <translation>%1 is a leaf without a character</translation>
    </message>
    <message>
        <source>duas folhas de %1</source>
        <translation>two leaves of %1</translation>
    </message>
    <message>
        <source>%1 não está no texto</source>
        <translation>%1 is not in the text</translation>
    </message>
    <message>
        <source>%1: %2, o texto tem %3</source>
        <translation>%1: %2, the text has %3</translation>
    </message>
    <message>
        <source>%1 não é mais folha</source>
        <translation>%1 is no longer a leaf</translation>
    </message>
    <message>
        <source>%1 tem um filho só</source>
        <translation>%1 has only one child</translation>
    </message>
    <message>
        <source>%1 não é a soma %2 dos filhos</source>
        <translation>%1 is not the sum %2 of its children</translation>
    </message>
    <message>
        <source>%1 do texto não tem folha</source>
        <translation>%1 of the text has no leaf</translation>
    </message>
    <message>
        <source>%1 bits, o mínimo é %2</source>
        <translation>%1 bits, the minimum is %2</translation>
    </message>
    <message>
        <source>%1, mais que 2t − 1 = %2</source>
        <translation>%1, more than 2t − 1 = %2</translation>
    </message>
    <message>
        <source>raiz interna sem chaves</source>
        <translation>inner root without keys</translation>
    </message>
    <message>
        <source>%1, menos que t − 1 = %2</source>
        <translation>%1, fewer than t − 1 = %2</translation>
    </message>
    <message>
        <source>a chave %1 está fora de ordem</source>
        <translation>key %1 is out of order</translation>
    </message>
    <message>
        <source>folha no nível %1, a primeira no %2</source>
        <translation>leaf on level %1, the first on %2</translation>
    </message>
    <message>
        <source>%1, falta o filho %2</source>
        <translation>%1, child %2 missing</translation>
    </message>
    <message>
        <source>a única folha aponta para outra</source>
        <translation>the only leaf points to another</translation>
    </message>
    <message>
        <source>o separador %1 e a primeira chave à direita, %2</source>
        <translation>the separator %1 and the first key on the right, %2</translation>
    </message>
    <message>
        <source>a última folha aponta para outra</source>
        <translation>the last leaf points to another</translation>
    </message>
    <message>
        <source>a folha não aponta para a sua vizinha à direita</source>
        <translation>the leaf does not point to its right neighbour</translation>
    </message>
    <message>
        <source>prioridade %1 de %2 abaixo da do filho %3, %4</source>
        <translation>priority %1 of %2 below that of its child %3, %4</translation>
    </message>
    <message>
        <source>sob %1: altura %2 à esquerda, %3 à direita</source>
        <translation>under %1: height %2 on the left, %3 on the right</translation>
    </message>
    <message>
        <source>%1 guarda a altura %2, a sua é %3</source>
        <translation>%1 keeps the height %2, its own is %3</translation>
    </message>
    <message>
        <source>em ordem</source>
        <translation>in order</translation>
    </message>
    <message>
        <source>sem VERDE sob VERDE</source>
        <translation>no GREEN under GREEN</translation>
    </message>
    <message>
        <source>AMARELOS por caminho</source>
        <translation>YELLOWs per path</translation>
    </message>
    <message>
        <source>nó ≤ filhos</source>
        <translation>node ≤ children</translation>
    </message>
    <message>
        <source>completa</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>somas</source>
        <translation>sums</translation>
    </message>
    <message>
        <source>folhas = texto</source>
        <translation>leaves = text</translation>
    </message>
    <message>
        <source>código mínimo</source>
        <translation>minimal code</translation>
    </message>
    <message>
        <source>chaves por nó</source>
        <translation>keys per node</translation>
    </message>
    <message>
        <source>folhas num só nível</source>
        <translation>leaves on one level</translation>
    </message>
    <message>
        <source>filhos = chaves + 1</source>
        <translation>children = keys + 1</translation>
    </message>
    <message>
        <source>separador = 1ª chave à direita</source>
        <translation>separator = first key on the right</translation>
    </message>
    <message>
        <source>folhas ligadas em ordem</source>
        <translation>leaves linked in order</translation>
    </message>
    <message>
        <source>prioridade do pai ≥ filhos</source>
        <translation>parent priority ≥ children</translation>
    </message>
    <message>
        <source>|fator| ≤ 1</source>
        <translation>|factor| ≤ 1</translation>
    </message>
    <message>
        <source>alturas certas</source>
        <translation>heights correct</translation>
    </message>
    <message>
        <source>a raiz %1 tem Pai</source>
        <translation>root %1 has a Pai</translation>
    </message>
    <message>
        <source>o filho direito %1 de %2 tem outro Pai</source>
        <translation>right child %1 of %2 has another Pai</translation>
    </message>
    <message>
        <source>o filho esquerdo %1 de %2 tem outro Pai</source>
        <translation>left child %1 of %2 has another Pai</translation>
    </message>
    <message>
        <source>estrutura: %1</source>
        <translation>structure: %1</translation>
    </message>
    <message>
        <source>o nó %1 não é um CNoVA</source>
        <translation>node %1 is not a CNoVA</translation>
    </message>
    <message>
        <source>Raiz e Ultimo discordam sobre a árvore vazia</source>
        <translation>Raiz and Ultimo disagree on emptiness</translation>
    </message>
    <message>
        <source>o filho %1 de %2 tem outro Pai</source>
        <translation>child %1 of %2 has another Pai</translation>
    </message>
    <message>
        <source>Ultimo não é um nó da árvore</source>
        <translation>Ultimo is not a node of the tree</translation>
    </message>
    <message>
        <source>Ultimo guarda %1, o último nó em ordem de nível guarda %2</source>
        <translation>Ultimo holds %1, the last node in level order holds %2</translation>
    </message>
    <message>
        <source>um heap sobreviveu à construção</source>
        <translation>a heap outlived the build</translation>
    </message>
    <message>
        <source>a contagem do código %1 ficou pendente após a construção</source>
        <translation>count of code %1 pending after the build</translation>
    </message>
    <message>
        <source>o nó %1 não é um CNoPrefix</source>
        <translation>node %1 is not a CNoPrefix</translation>
    </message>
    <message>
        <source>a folha %1 leva (%2, um ponteiro ou nulo)</source>
        <translation>leaf %1 carries (%2, a pointer or null)</translation>
    </message>
    <message>
        <source>o nó interno %1 não leva (0, ele mesmo)</source>
        <translation>inner node %1 does not carry (0, itself)</translation>
    </message>
    <message>
        <source>GrauMinimo %1 fora de 2..20</source>
        <translation>GrauMinimo %1 outside 2..20</translation>
    </message>
    <message>
        <source>raiz nula</source>
        <translation>null root</translation>
    </message>
    <message>
        <source>a raiz tem Pai</source>
        <translation>root has a Pai</translation>
    </message>
    <message>
        <source>nó %1 na profundidade %2: %3</source>
        <translation>node %1 at depth %2: %3</translation>
    </message>
    <message>
        <source>mais fundo que qualquer árvore B: um ciclo?</source>
        <translation>deeper than any B-tree: a cycle?</translation>
    </message>
    <message>
        <source>ligação binária preenchida</source>
        <translation>binary link set</translation>
    </message>
    <message>
        <source>a chave %1 do CNo não é 0</source>
        <translation>CNo key %1 is not 0</translation>
    </message>
    <message>
        <source>espaço para só %1 chaves</source>
        <translation>room for %1 keys only</translation>
    </message>
    <message>
        <source>Pai não é o seu pai</source>
        <translation>Pai is not its parent</translation>
    </message>
    <message>
        <source>%1 chaves, além do seu espaço</source>
        <translation>%1 keys, beyond its room</translation>
    </message>
    <message>
        <source>dois filhos são um só nó</source>
        <translation>two children are one node</translation>
    </message>
    <message>
        <source>Marcado não é um nó da árvore</source>
        <translation>Marcado is not a node of the tree</translation>
    </message>
    <message>
        <source>mais fundo que qualquer árvore B+: um ciclo?</source>
        <translation>deeper than any B+ tree: a cycle?</translation>
    </message>
    <message>
        <source>falta o filho %1</source>
        <translation>child %1 missing</translation>
    </message>
    <message>
        <source>o nó %1 não é um CNoTreap</source>
        <translation>node %1 is not a CNoTreap</translation>
    </message>
    <message>
        <source>o nó %1 não é um CNoAVL</source>
        <translation>node %1 is not a CNoAVL</translation>
    </message>
</context>
<context>
    <name>Sessoes</name>
    <message>
        <source>Sessões do Quelvo (*.quelvo)</source>
        <translation>Quelvo sessions (*.quelvo)</translation>
    </message>
    <message>
        <source>Salvar Sessão</source>
        <translation>Save Session</translation>
    </message>
    <message>
        <source>Abrir Sessão</source>
        <translation>Open Session</translation>
    </message>
    <message>
        <source>Não foi possível abrir &quot;%1&quot;: %2.</source>
        <translation>Could not open &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma sessão que esta versão possa abrir: %2</source>
        <translation>&quot;%1&quot; is not a session this version can open: %2</translation>
    </message>
    <message>
        <source>Salvar as árvores antes de sair?</source>
        <translation>Save the trees before quitting?</translation>
    </message>
</context>
<context>
    <name>TabelaCodigos</name>
    <message>
        <source>%1 bits por caractere</source>
        <translation>%1 bits per character</translation>
    </message>
    <message>
        <source>Comprimento do texto</source>
        <translation>Length of the text</translation>
    </message>
    <message>
        <source>%1 caracteres</source>
        <translation>%1 characters</translation>
    </message>
    <message>
        <source>Sem compressão (8 bits por caractere)</source>
        <translation>Uncompressed (8 bits per character)</translation>
    </message>
    <message>
        <source>Codificado</source>
        <translation>Encoded</translation>
    </message>
    <message>
        <source>Taxa de compressão</source>
        <translation>Compression ratio</translation>
    </message>
    <message>
        <source>%1 % do tamanho (%2 : 1)</source>
        <translation>%1 % of the size (%2 : 1)</translation>
    </message>
    <message>
        <source>0 bits: com um só caractere a árvore tem um só nó e o código dele é vazio</source>
        <translation>0 bits: with a single character the tree has a single node and its code is empty</translation>
    </message>
    <message>
        <source>0 bits: o texto está vazio</source>
        <translation>0 bits: the text is empty</translation>
    </message>
    <message>
        <source>indefinida</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>Comprimento médio do código</source>
        <translation>Average code length</translation>
    </message>
    <message>
        <source>Entropia do texto (limite de Shannon)</source>
        <translation>Entropy of the text (Shannon&apos;s bound)</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>espaço</source>
        <translation>space</translation>
    </message>
    <message>
        <source>Caractere</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Contagem</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Comprimento</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Texto codificado</source>
        <translation>Encoded text</translation>
    </message>
    <message>
        <source>Tabela de Códigos — </source>
        <translation>Code Table — </translation>
    </message>
    <message>
        <source>Texto codificado:</source>
        <translation>Encoded text:</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>A janela desta tabela foi fechada.</source>
        <translation>This table&apos;s window was closed.</translation>
    </message>
    <message>
        <source>A janela desta tabela não tem mais uma árvore de códigos de prefixo.</source>
        <translation>This table&apos;s window no longer holds a prefix code tree.</translation>
    </message>
    <message>
        <source>(vazio)</source>
        <translation>(empty)</translation>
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
    <message>
        <source>Árvore de Busca Binária</source>
        <translation>Binary Search Tree</translation>
    </message>
    <message>
        <source>Árvore Verde-Amarela</source>
        <translation>Green-Yellow Tree</translation>
    </message>
    <message>
        <source>Prefix Code Tree</source>
        <translation>Prefix Code Tree</translation>
    </message>
    <message>
        <source>B-Tree GM=</source>
        <translation>B-Tree t=</translation>
    </message>
    <message>
        <source>a árvore B não tem rotações</source>
        <translation>a B-tree has no rotations</translation>
    </message>
    <message>
        <source>Árvore AVL</source>
        <translation>AVL Tree</translation>
    </message>
    <message>
        <source>Árvore B+ GM=</source>
        <translation>B+ Tree t=</translation>
    </message>
    <message>
        <source>a árvore B+ não tem rotações</source>
        <translation>a B+ tree has no rotations</translation>
    </message>
    <message>
        <source>Árvore Splay</source>
        <translation>Splay Tree</translation>
    </message>
    <message>
        <source>Treap</source>
        <translation>Treap</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>árvore de busca binária, quando omitido</source>
        <translation>binary search tree, when omitted</translation>
    </message>
    <message>
        <source>verde-amarela</source>
        <translation>green-yellow (red-black)</translation>
    </message>
    <message>
        <source>Heap</source>
        <translation>Heap</translation>
    </message>
    <message>
        <source>código de prefixo, algoritmo de Huffman</source>
        <translation>prefix code, Huffman&apos;s algorithm</translation>
    </message>
    <message>
        <source>árvore B</source>
        <translation>B-tree</translation>
    </message>
    <message>
        <source>árvore AVL</source>
        <translation>AVL tree</translation>
    </message>
    <message>
        <source>árvore B+</source>
        <translation>B+ tree</translation>
    </message>
    <message>
        <source>árvore splay</source>
        <translation>splay tree</translation>
    </message>
</context>
</TS>
