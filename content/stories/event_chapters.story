# The chapters of the story events, five episodes each, along each route. Their lists name them by their titles.

# 汐燈祭: 程野
== event_1_route_1_1 kind=event chara=7 number=1 title=初次相遇 preview=十幾年前的祭典上，有人替一個哭著的小鬼修好了燈籠。
@bgm festival
@title 第一章 初次相遇
@bg beach_day
@se knock
船廠的早晨，刨木的聲音比海浪還早醒。
程野 no：來了？今天要做兩百盞骨架，手套在那邊。
我：兩百盞……一個早上？
程野 se：老頭一個人做三百。有妳幫忙，總不能比他少。
--
@bgm daily
@bg beach_day
竹篾在他手裡一彎，就成了一個圓。
我：好厲害，像變魔術一樣。
程野 shy：……別一直盯著看。手會歪。
嘴上這麼說，他卻把手放慢，讓我看清楚每一個結。
--
@bgm tender
@bg beach_dusk
收工時，我在工具架上看見一盞舊燈籠，骨架都發黑了。
我：這盞好舊。也是祭典用的嗎？
程野 no：十幾年前的。有個小鬼在祭典上摔壞了燈籠，哭得整條街都聽得見。
程野 se：我用船板的碎木替她修好。結果她提著燈就跑，連謝謝都沒說。
* a 那個小鬼……該不會是我吧？
  程野 shy：……現在才想起來？
* b 她一定很珍惜那盞燈。
  程野 sur：……她後來把燈送回來了。說等她長大，要親手道謝。
--
@bgm tender
@bg beach_dusk
我：我想起來了。那盞燈籠，有一股木頭的香味。
程野 no：船板是檜木。泡過海水，不容易燒，也不會爛。
程野 sm：所以我說，壞了就拿來。那句話，從那時候就算數了。
--
@bgm festival
@bg street_night
@se bell
第一批燈籠，掛上了老街的屋簷。
程野 no：十幾年沒見，妳一回來就哭喪著臉送信。
我：我哪有哭喪著臉。
程野 sm：有。所以這一次，我想讓妳提著燈笑。

== event_1_route_1_2 kind=event chara=7 number=2 title=靠近一點 preview=一千盞燈籠的骨架，要兩個人一起紮。
@bgm daily
@title 第二章 靠近一點
@bg beach_day
離祭典還有五天，船廠裡的燈籠堆到了屋頂。
程野 se：站那麼遠，看不到結怎麼打。
我：怕擋到你。
程野 no：……靠近一點。擋到了我會說。
--
@bgm daily
@bg beach_day
我：好痛！
竹篾的毛邊，在指尖劃出一道細細的口子。
程野 sur：別動。
他抓起我的手，用乾淨的布按住，眉頭皺得比我還緊。
程野 se：這種活，本來就不該叫妳來做。
--
@bgm tender
@bg beach_dusk
我：是我自己要來的。
程野 no：……我知道。
程野 shy：所以才煩。妳在，我就一直分心。
* a 那我明天不來了？
  程野 sur：誰說的。……明天七點，我會先把毛邊磨掉。
* b 分心的話，就多看我一眼吧。
  程野 shy：……妳這人，說話都不看場合的嗎。
--
@bgm tender
@bg harbour_dusk
傍晚，我們把燈籠搬上推車，沿著碼頭送去老街。
程野 no：老頭以前說，燈籠要有人提著，才算是燈。
程野 sm：掛在屋簷下的，只是在等人的東西。
我：那等到人了呢？
程野 shy：……就亮了啊。這還要問。
--
@bgm festival
@bg street_night
推車空了，天也黑了。
程野 no：七號燈籠的骨架，我多留了一副。
我：要做什麼？
程野 shy：祭典那晚再說。……到時候，站近一點。

== event_1_route_1_3a kind=event chara=7 number=3 route=a title=說出心意 preview=只會修東西的木匠，有一句話想說。
@bgm festival
@title 第三章 說出心意
@bg street_night
@se bell
汐燈祭開幕了。一千盞燈籠，從老街一路亮到岬角。
程野 no：……人太多了。手給我，別走散。
我：程野，你在緊張嗎？
程野 se：船下水那天，我都沒緊張過。
--
@bgm festival
@bg harbour_night
他帶我離開人潮，走到沒有燈的碼頭盡頭。
程野 no：等一下。
他從背後拿出一盞燈籠。骨架是淡色的檜木，紙上畫著一艘小船。
程野 shy：多留的那一副。只有這盞，我沒讓任何人碰過。
--
@bgm tender
@bg harbour_night
我：上面的小船，是你畫的？
程野 no：是我做的第一艘船。爺爺說，歪得不能下水。
程野 sm：可是我一直留著。做得不好的東西，有時候才最捨不得。
* a 這盞燈，我也會一直留著。
  程野 shy：……嗯。
* b 那我也是做得不好的東西嗎？
  程野 sur：笨蛋，妳是……算了，聽我說完。
--
@bgm tender
@bg harbour_night
@se firework
遠方的花火升起來，照亮了他發紅的耳朵。
程野 se：我不會說好聽的話，只會修東西。
程野 shy：可是往後，妳郵局的門、妳的單車、妳的燈……我全部都想修。
程野 no：%NAME%。我喜歡妳。從妳提著那盞燈跑掉的時候就是。
--
@bgm theme
@bg street_night
我提著他的燈籠，走回人群裡。
程野 sm：……喂，笑得太誇張了。
我：是你說的，要讓我提著燈笑。
程野 fsm：哈。那就一直笑著吧。燈壞了，我再修。

== event_1_route_1_3b kind=event chara=7 number=3 route=b title=船塢的約定 preview=燈塔熄燈的隔天，有一艘船要下水。
@bgm festival
@title 第三章 船塢的約定
@bg beach_dusk
祭典前一天，船塢裡多了一艘還沒上漆的小船。
我：這是……新的船？
程野 no：接的單子。交船的日子，是燈塔熄燈的隔天。
程野 se：船主要船名由我來取。麻煩死了。
--
@bgm daily
@bg beach_day
我們並肩替船身打磨。木屑落在他的頭髮上，他也不在意。
程野 no：爺爺說，每艘船都要有一個回得去的地方。
程野 no：所以船名，要取一個讓人想回去的名字。
我：那你想回去哪裡？
程野 shy：……問這種問題，是想讓我磨歪嗎。
--
@bgm tender
@bg beach_dusk
程野 no：燈塔熄了以後，夜裡出海的船，就只能看星星。
程野 se：那樣太危險。所以我想在船頭裝一盞燈，用船板的木頭做。
* a 像那盞燈籠一樣？
  程野 sm：嗯。一模一樣的。
* b 那船就自己會發光了。
  程野 fsm：哈，說得好像很簡單。……不過，就是那個意思。
--
@bgm festival
@bg harbour_night
@se firework
汐燈祭的夜裡，我們坐在船塢外的堤防上看花火。
程野 no：%NAME%，下水那天，妳來。
我：是邀請嗎？
程野 shy：是約定。船名寫在船尾，我想讓妳第一個看。
--
@bgm theme
@bg beach_day
燈塔熄燈的隔天早上，小船滑進了海裡。
船尾的白漆還沒乾，寫著兩個字：「回信」。
程野 shy：……不管跑多遠，收到了就要回來。這是郵局的規矩吧。
我：是我們的規矩。

== event_1_route_1_3c kind=event chara=7 number=3 route=c title=燈下的祕密 preview=慢郵局的屋簷下，每年都有一盞不署名的燈。
@bgm tender
@title 第三章 燈下的祕密
@bg post_night
祭典前夜，慢郵局的屋簷下，不知道什麼時候掛上了一盞燈。
我：這盞燈……是誰掛的？
燈上沒有署名，只在燈座刻了一個小小的船錨。
--
@bgm daily
@bg beach_day
我：程野，那個船錨的記號，是你們船廠的吧？
程野 sur：……被發現了啊。
程野 no：每年祭典，老頭都會在郵局門口掛一盞。婆婆總說，是哪個好心人。
程野 se：老頭走了以後，換我掛。今年是第五年。
--
@bgm tender
@bg beach_dusk
我：爺爺為什麼不告訴外婆？
程野 no：說了，就不是祕密了。
程野 sad：老頭年輕時寫過一封信給婆婆，一直沒寄。後來婆婆嫁人了，他就改成掛燈。
* a 那封信，還在嗎？
  程野 no：在船廠的抽屜裡。鑰匙……老頭留給我了。
* b 一盞燈，說了好多年的話呢。
  程野 sm：嗯。笨拙得跟我一模一樣。
--
@bgm tender
@bg beach_night
他打開抽屜，拿出一封泛黃的信，遞到我面前。
程野 se：慢郵局的人，幫我送吧。收件人不在了，就送給婆婆的孫女。
我拆開信。裡面只有一行字：「燈亮著的時候，請想起我。」
--
@bgm theme
@bg post_night
@se bell
祭典那晚，我把兩盞燈並排掛在郵局門口。
程野 no：……兩盞？
我：一盞是爺爺的，一盞是你的。明年起，換我來掛。
程野 shy：那我要掛在妳旁邊。這次，不當祕密了。

# 汐燈祭: 以陽
== event_1_route_2_1 kind=event chara=3 number=1 title=燈下的麵包 preview=提著走的麵包，提把總是斷。
@bgm festival
@title 第一章 燈下的麵包
@bg street_day
麵包店的櫥窗裡，排著一整排燈籠形狀的麵包。
以陽 fsm：%NAME%，今天的試吃是第十二號燈籠麵包！
我：跟昨天的有什麼不同？
以陽 sm：提把烤得更脆了！可以真的提著走喔。
--
@bgm daily
@bg street_day
我提起麵包，才走了三步，提把就斷了。
以陽 sur：啊啊啊——第十二號，陣亡！
我：對不起！
以陽 fsm：哈哈，不是妳的錯！是我太貪心，想讓它又好吃又堅固。
--
@bgm daily
@bg street_dusk
以陽 no：祭典那晚，小孩子會提著燈跑來跑去。
以陽 sad：燈籠麵包要是半路斷了，他們會哭吧。我小時候就哭過。
* a 那就做一個不會斷的。
  以陽 fsm：嗯！為了不讓任何人哭！
* b 哭過的人，最懂怎麼安慰人呢。
  以陽 shy：……妳這樣講，我會想哭耶。
--
@bgm tender
@bg street_night
深夜的廚房，只剩烤爐的聲音。
以陽 no：在提把裡捲一根麵包棒當骨頭，怎麼樣？
我：像燈籠的竹骨一樣。
以陽 fsm：對！妳果然是試吃天才！
--
@bgm festival
@bg street_night
@se bell
第十三號燈籠麵包，從老街這頭提到了那頭，一次也沒有斷。
以陽 fsm：成功了！
以陽 shy：……祭典那晚，第一個要給妳。妳提著它，我就知道燈籠亮了。

== event_1_route_2_2 kind=event chara=3 number=2 title=海鹽的味道 preview=祭典的麵包，要用汐燈鎮的海。
@bgm daily
@title 第二章 海鹽的味道
@bg street_day
以陽 se：%NAME%，我發現了一個問題。
我：提把又斷了？
以陽 sad：不是啦。是卡士達太甜，吃到最後會膩。師父說過，甜的東西要配一點海的味道。
--
@bgm daily
@bg beach_dusk
@se waves
傍晚的沙灘上，他捲起褲管，蹲在退潮後的岩石邊。
以陽 no：師父以前都在這裡晒鹽。說祭典的麵包，要用汐燈鎮的海。
我：要晒多久？
以陽 fsm：三天！剛好趕得上祭典！
--
@bgm tender
@bg beach_night
我們輪流看守晒鹽的淺盤，一直到星星出來。
以陽 no：其實我一直很怕。師父不在了，祭典的麵包變成我一個人烤。
以陽 sad：大家吃了，會不會說「還是以前的好吃」？
* a 我只吃過你烤的，所以你的最好吃。
  以陽 shy：……這算安慰還是告白啊。
* b 以前的味道，也是從害怕開始的吧。
  以陽 sur：……師父也說過一樣的話。
--
@bgm daily
@bg beach_day
第三天早上，淺盤裡結出了一層白白的鹽花。
以陽 fsm：看！是海鹽！
他用指尖沾了一點，放在我的舌尖上。
以陽 sm：怎麼樣？是不是有一點甜？
--
@bgm festival
@bg street_night
撒上海鹽的燈籠麵包，甜裡多了一點鹹。
以陽 sm：這就是汐燈鎮的味道。……也是跟妳一起晒出來的味道。
以陽 shy：以後每一年的祭典，都想用這個味道。妳覺得呢？

== event_1_route_2_3a kind=event chara=3 number=3 route=a title=約定 preview=第一百號燈籠麵包，一直藏在櫃檯底下。
@bgm festival
@title 第三章 約定
@bg street_night
@se bell
汐燈祭的夜裡，麵包店前排起了長長的隊伍。
以陽 fsm：一人一個！提好喔，燈籠麵包不會斷的！
我在店裡幫忙，把麵包一個一個遞出去。
--
@bgm festival
@bg street_night
最後一個麵包賣完時，已經快十點了。
以陽 no：……呼。手好痠。
以陽 sm：可是大家都笑著。提著燈，咬著麵包，一路走到岬角去。
我：以陽，你做到了。
--
@bgm tender
@bg street_night
以陽 shy：其實……還剩一個。
他從櫃檯底下拿出一個燈籠麵包，提把上綁著一條小小的緞帶。
以陽 no：這是第一百號。說好第一個要給妳，可是我一直捨不得拿出來。
* a 為什麼捨不得？
  以陽 shy：因為給了妳，我就得說那句話了。
* b 我等很久了喔。
  以陽 sur：妳、妳一直在等？
--
@bgm tender
@bg harbour_night
@se firework
我們提著那個麵包燈籠，走到碼頭看花火。
以陽 se：%NAME%。我想跟妳約定一件事。
以陽 shy：以後每天早上，第一爐出爐的麵包都給妳吃。……一輩子都是。
--
@bgm theme
@bg harbour_night
我：這是約定？
以陽 fsm：是約定！麵包師傅說話算話！
以陽 shy：所以……妳也要答應我。每天早上，都要來店裡。
我咬了一口麵包。海鹽的味道，有一點甜。

== event_1_route_2_3b kind=event chara=3 number=3 route=b title=清晨的烤爐 preview=凌晨四點的麵包店，烤爐前多了一個人。
@bgm daily
@title 第三章 清晨的烤爐
@bg street_night
凌晨四點，麵包店的燈已經亮了。
以陽 fsm：早安！……啊，妳真的來了。
我：是你說，祭典當天的第一爐要有人幫忙。
--
@bgm daily
@bg street_night
麵糰在他手下翻來翻去，像活的一樣。
以陽 no：來，妳也揉揉看。用手掌，不是手指。
他站到我背後，輕輕握住我的手腕。
以陽 shy：……這樣。對，就是這樣。
--
@bgm tender
@bg street_night
以陽 no：師父以前說，清晨的烤爐是最安靜的地方。整座小鎮都還沒醒，只有麵包在長大。
以陽 sm：我一直覺得有點寂寞。可是今天不會。
* a 因為有我在？
  以陽 shy：……明知故問。
* b 麵包也不寂寞了吧。
  以陽 fsm：哈哈，那它們一定會膨得特別好！
--
@bgm daily
@bg street_day
@se bell
天亮時，第一爐燈籠麵包出爐了，金黃色的，整整齊齊。
以陽 fsm：成功！而且妳揉的那一盤最漂亮！
以陽 sm：……%NAME%，祭典結束以後，妳還會來嗎？
--
@bgm theme
@bg street_day
我：凌晨四點？
以陽 sur：太早了嗎？那、那五點也可以！
我：四點就好。我想看麵包長大。
以陽 shy：……那明天開始，烤爐前面多放一張椅子。

== event_1_route_2_3c kind=event chara=3 number=3 route=c title=最後一盞燈 preview=燈塔的最後一夜，麵包店有一份宵夜要送。
@bgm tender
@title 第三章 最後一盞燈
@bg street_dusk
祭典最後一夜，麵包店提早關了門。
以陽 no：今晚有一位特別的客人。我想親手送去。
我：送去哪裡？
以陽 sm：岬角上。燈塔的最後一夜。
--
@bgm daily
@bg lighthouse_dusk
一百二十七級階梯，他提著籃子，一口氣爬到了頂。
以陽 fsm：予澄！宵夜送到！
予澄 sur：……我沒有訂。
以陽 sm：師父每年都送。燈塔亮著的夜裡，守燈的人也要吃飯。
--
@bgm tender
@bg lighthouse_night
予澄接過籃子，道了謝，又回到燈室裡。
以陽 no：師父跟我說過一個祕密。燈塔熄燈的那一晚，要烤一個燈籠麵包，放在燈室的窗邊。
以陽 sad：他說，這樣海上的船就會知道，小鎮還有人醒著。
* a 那就放吧，我們一起。
  以陽 sm：嗯。
* b 你的師父，是個溫柔的人呢。
  以陽 shy：……所以我才想變成那樣的人。
--
@bgm tender
@bg lighthouse_night
@se wind
麵包燈籠放上窗台時，燈塔的光正好轉過來，把它照得金黃。
以陽 no：%NAME%，這件事，我只告訴過妳。
以陽 shy：因為我想……以後每一個需要有人醒著的夜晚，都跟妳一起。
--
@bgm theme
@bg lighthouse_night
午夜，燈塔的光轉了最後一圈，慢慢熄了。
窗台上的麵包燈籠，在月光下還是金黃色的。
以陽 sm：看，沒有全黑。
我握住他沾著麵粉的手。小鎮，還有人醒著。

# 港灣搭檔祭: 韓嶼
== event_2_route_4_1 kind=event chara=4 number=1 title=港邊的約定 preview=港灣祭的信，交給船送。
@bgm festival
@title 第一章 港邊的約定
@bg harbour_day
@se horn
港灣祭的第一天，郵亭前的郵袋堆成了小山。
韓嶼 no：上船。對岸的信，九點前要送到。
我：九點？現在已經八點半了！
韓嶼 sm：所以才要現在上船。
--
@bgm daily
@bg harbour_day
@se waves
渡輪切開海面。我抱著郵袋，站在駕駛室旁邊。
韓嶼 se：第一封。念名字。
我：「對岸燈具行，陳老闆收。」
韓嶼 no：……很好。念得清楚，碼頭的人就聽得見。
--
@bgm daily
@bg harbour_day
對岸的碼頭上，有人揮著手跑過來，接過信就哭了。
我：是誰寄的信呢？
韓嶼 no：她的兒子。在遠洋船上，一年回來一次。
韓嶼 sm：港灣祭的信，大多是這種。說不出口的話，交給船送。
--
@bgm tender
@bg harbour_dusk
回程的船上，郵袋空了一半。
韓嶼 no：明天也一樣。八點半，第三號碼頭。
* a 是搭檔的約定？
  韓嶼 sm：是船長的排班。……也可以算約定。
* b 要我帶早餐嗎？
  韓嶼 sur：……值勤中不吃東西。不過下船以後可以。
--
@bgm tender
@bg harbour_night
靠岸時，他替我放好踏板，站在一旁等我下船。
韓嶼 no：%NAME%，妳念名字的聲音，很適合這艘船。
韓嶼 shy：……明天見。別遲到，我不會等。
說完，他又補了一句：「三分鐘以內，可以。」

== event_2_route_4_2 kind=event chara=4 number=2 title=燈塔下 preview=最後一封信，要送到二十年沒有船靠過的碼頭。
@bgm festival
@title 第二章 燈塔下
@bg harbour_day
港灣祭的最後一天，郵袋裡只剩一封信。
我：收件地址是……「燈塔下，岩岸邊的小碼頭」？
韓嶼 se：那裡已經二十年沒有船靠過了。
韓嶼 no：……不過，送得到。
--
@bgm daily
@bg harbour_day
@se waves
渡輪繞過岬角，海浪一下子變大了。
韓嶼 se：抓緊欄杆。這段水路，我只跟師父走過一次。
我：你不怕嗎？
韓嶼 sm：怕。所以才要慢慢開。
--
@bgm tender
@bg lighthouse_dusk
燈塔下的小碼頭長滿了青苔，一位老先生坐在那裡釣魚。
我：「岩岸邊的小碼頭，老漁夫收。」
老先生拆開信，笑著說，是太太年輕時寫的，說好要在港灣祭這天才送到。
韓嶼 no：……寫信的時候，她就知道會有船來。
--
@bgm tender
@bg lighthouse_dusk
回程時，夕陽落到了燈塔後面。
韓嶼 no：我以前覺得，船就是把人從這裡載到那裡。準時，就是全部。
韓嶼 sm：跟妳送了這幾天的信，才知道船載的是話。
* a 話也要準時送到喔。
  韓嶼 fsm：當然。那是船長的規矩。
* b 那你也有想說的話嗎？
  韓嶼 shy：……有。等靠岸再說。
--
@bgm theme
@bg harbour_night
@se horn
渡輪靠岸，汽笛響了一聲。
韓嶼 no：%NAME%，港灣祭結束了，搭檔也結束了。
韓嶼 shy：可是往後，我的船也想載妳。不是因為工作。
我：這是約定嗎？
韓嶼 sm：是港邊的約定。這一次，我不會誤點。

# 港灣搭檔祭: 景初
== event_2_route_5_1 kind=event chara=5 number=1 title=坡道上的信 preview=山丘上的收件人，大多下不了坡。
@bgm festival
@title 第一章 坡道上的信
@bg street_day
港灣祭的郵袋裡，有一疊信的地址都在山丘上。
景初 no：這些收件人，大多是我的病人。腳不方便，下不了坡。
景初 sm：我出診時順路。妳呢，走得動嗎？
我：郵差的腿，是走出來的。
--
@bgm daily
@bg garden_day
坡道比想像中陡。走到一半，我的呼吸就亂了。
景初 se：停。先喝水。
景初 no：慢慢走，總比走到一半倒下去好。這是醫囑。
他把水壺遞給我，又把我的郵袋背到自己肩上。
--
@bgm daily
@bg garden_day
第一戶是一位獨居的老太太。她握著信，眼眶一下子紅了。
我：信上寫了什麼呢？
景初 no：是孫子寄的。港灣祭回不來，只好寫信。
景初 sm：這封信，比我開的任何一帖藥都有效。
--
@bgm tender
@bg garden_dusk
送完最後一戶，天色已經暗了。
景初 no：%NAME%，明天也一起走嗎？
* a 醫生不嫌我慢的話。
  景初 sm：慢一點剛好。我也能多看幾眼風景。
* b 明天換我背郵袋。
  景初 se：不行。累倒的人，沒有資格討價還價。
--
@bgm tender
@bg garden_dusk
下坡的路上，他走在外側，替我擋著經過的機車。
景初 no：以前在大醫院，我每天只看得到病歷。
景初 sm：這幾天跟妳送信，才看見病人的臉。……謝謝妳。

== event_2_route_5_2 kind=event chara=5 number=2 title=山丘的燈 preview=一封沒寫地址的信，寄給亮到最晚的那盞燈。
@bgm festival
@title 第二章 山丘的燈
@bg garden_day
港灣祭的最後一天，郵袋底下壓著一封沒寫地址的信。
我：收件人只寫了「山丘上，那盞總是亮到最晚的燈」。
景初 sur：……那是診所。
--
@bgm daily
@bg garden_day
我們照著信封上的線索，一路找到診所門口。
景初 no：寄件人是……山腳下小學的孩子們。
信封裡是一張蠟筆畫。山丘上的房子，窗戶亮著黃色的燈。
--
@bgm tender
@bg garden_dusk
畫的背面寫著：「醫生，晚上不要工作到太晚。」
景初 shy：被小孩子教訓了。
我：大家一直在看著診所的燈呢。
景初 no：……我以為，那盞燈只是我一個人的事。
* a 現在是大家的燈了。
  景初 sm：嗯。那就更不能讓它熄了。
* b 今晚就早點關燈吧。
  景初 sur：……妳和那些孩子，說的話一模一樣。
--
@bgm tender
@bg garden_dusk
那天晚上，診所的燈第一次在九點就熄了。
景初 no：%NAME%，送信的搭檔，也要有人送回家。
我：醫生要送我？
景初 sm：下坡路，兩個人走比較安全。
--
@bgm theme
@bg street_night
走到坡道底下時，他停下來，回頭看了一眼山丘。
景初 no：港灣祭結束了，我還是想跟妳一起走這條坡。
景初 shy：不是出診，也不是送信。……只是想一起走。這樣的理由，可以嗎？

# 港灣搭檔祭: 子嵐
== event_2_route_6_1 kind=event chara=6 number=1 title=一封信一朵花 preview=信是話，花是語氣。
@bgm festival
@title 第一章 一封信一朵花
@bg garden_day
花店的長桌上，郵袋和花桶並排放著。
子嵐 sm：早安，搭檔。今天的信，我先讀收件人，再挑花。
我：妳要替每一封信都配一朵花？
子嵐 fsm：當然。信是話，花是語氣。
--
@bgm daily
@bg garden_day
子嵐 no：這封寄給剛開張的雜貨鋪……就配向日葵。
子嵐 sm：這封是道歉信，配白色的桔梗。
我：妳怎麼看得出是道歉信？
子嵐 shy：信封上的字，寫得特別用力。想說對不起的人，都是這樣。
--
@bgm daily
@bg street_day
我們一起走遍了老街。每送出一封，收件人都會先看花，再看信。
我：大家都笑了呢。
子嵐 sm：花先到，心就先軟了。接下來的話，才進得去。
--
@bgm tender
@bg garden_dusk
回到花店，花桶裡只剩一枝淡紫色的小花。
子嵐 no：這一枝，是留給妳的。
* a 我也有信嗎？
  子嵐 fsm：沒有喔。所以由花來代替信。
* b 這是什麼花？
  子嵐 sm：勿忘我。……意思，妳回家自己查。
--
@bgm tender
@bg garden_dusk
子嵐 shy：%NAME%，和妳一起送信，很開心。
子嵐 sm：明天也來吧。一個認路，一個念名字。……再加一朵花。

== event_2_route_6_2 kind=event chara=6 number=2 title=花店的燈 preview=最後一封信，寄給花店的主人。
@bgm festival
@title 第二章 花店的燈
@bg garden_day
港灣祭的最後一天，子嵐把最後一封信翻來覆去地看。
我：寄給誰的？
子嵐 no：寄給「花店的主人」。……是我。
--
@bgm daily
@bg garden_day
子嵐 sad：寄件人是我母親。開店那年，母親搬去了南部。
子嵐 no：我們吵過一架。母親說，種花養不活自己。
我：妳要拆開嗎？
子嵐 shy：……妳陪我的話。
--
@bgm tender
@bg garden_dusk
信裡夾著一張舊照片。一個小女孩蹲在花圃裡，滿手都是泥。
「妳從小就喜歡花。媽媽只是怕妳辛苦。店裡的燈，要記得早點關。」
子嵐 sad：……每一封信，我都替它配花。輪到自己的，卻不知道配什麼。
* a 那這次，換我替妳挑。
  子嵐 sur：妳？
* b 不用配花也可以。
  子嵐 sm：……嗯。有妳在旁邊，就夠了。
--
@bgm tender
@bg garden_dusk
我在花桶前站了很久，挑了一枝紅色的康乃馨。
子嵐 no：康乃馨……是給母親的花呢。
子嵐 sm：明天，我寄一封回信，附上這一枝。
--
@bgm theme
@bg garden_dusk
那天傍晚，花店的燈比平常早了一個小時熄。
子嵐 shy：%NAME%，搭檔的工作結束了。可是我還想……每天都替妳挑一朵花。
子嵐 sm：妳不用回信。每天來看看，就好。

# 夏夜對決: 燈塔與渡輪
== event_3_route_1_1 kind=event chara=1 number=1 title=兩盞燈 preview=對決的第一晚，題目是最美的光。
@bgm festival
@title 第一章 兩盞燈
@bg beach_night
@se waves
對決的第一晚，題目寫在沙灘的漂流木上：「讓裁判看見最美的光」。
曉帆 fsm：裁判大人，今晚就麻煩妳了！
我：為什麼是我……
曉帆 sm：因為兩個人都說，只相信妳的眼睛。
--
@bgm daily
@bg lighthouse_dusk
予澄 no：跟我來。要在日落前爬完。
一百二十七級階梯之後，是燈室。透鏡在夕陽裡閃著光。
予澄 sm：再等一下。天黑的那一刻，燈會亮。
--
@bgm tender
@bg lighthouse_night
燈亮了。光束掃過海面，遠遠地照到了港口。
予澄 no：港口那邊，也有一盞燈。……是渡輪的。
我：韓嶼的船？
予澄 se：把船開到了光束經過的地方。……真會挑位置。
--
@bgm tender
@bg lighthouse_night
兩盞燈，一盞在岬角上，一盞在海上，一下子靠近，一下子又分開。
予澄 no：%NAME%，妳看哪一盞？
* a 燈塔的。
  予澄 shy：……嗯。
* b 兩盞一起看。
  予澄 sm：狡猾的裁判。
--
@bgm theme
@bg lighthouse_night
予澄 no：燈塔的光，是為了讓船回家。
予澄 sm：今晚，我只想讓妳看見。……第一晚的分數，明天再告訴我吧。

== event_3_route_1_2 kind=event chara=4 number=2 title=誰先靠岸 preview=對決的第二晚，看誰先把裁判送到港口。
@bgm festival
@title 第二章 誰先靠岸
@bg harbour_dusk
@se horn
對決的第二晚，題目是「誰先把裁判送到港口」。
@cast 韓嶼 予澄
韓嶼 sm：從岬角走下來十分鐘，船繞過去五分鐘。這題，我贏定了。
予澄 no：……潮水還沒漲。
--
@bgm daily
@bg harbour_dusk
@se waves
我上了渡輪。韓嶼親自掌舵，船身穩得像在陸地上。
韓嶼 no：抓好。我要加速了。
我：船長，不是說安全第一嗎？
韓嶼 fsm：所以才要快。早點到，就早點安全。
--
@bgm tender
@bg harbour_night
轉過岬角時，船忽然慢了下來。
韓嶼 se：……有浮標沒亮。這片水域，今晚有漁船要回來。
韓嶼把船停在浮標旁邊，打開探照燈，一直等到漁船平安經過。
--
@bgm tender
@bg harbour_night
等我們到了港口，予澄已經站在碼頭上了。
@cast 韓嶼 予澄
予澄 no：三分鐘前就到了。
韓嶼 sm：輸了。不過，那艘漁船回得來。
* a 我覺得船長沒有輸。
  韓嶼 shy：……裁判不可以偏心。
* b 兩個人都很帥喔。
  予澄 shy：……這不算評分。
--
@bgm theme
@bg harbour_night
韓嶼 no：%NAME%，船長的規矩是準時。可是今晚，我選擇誤點。
韓嶼 sm：有些船，值得等。……有些人也是。

== event_3_route_1_3a kind=event chara=1 number=3 route=a title=予澄的答案 preview=最後一題，由裁判出題。
@bgm festival
@title 第三章 予澄的答案
@bg beach_night
對決的最後一晚，沙灘上的漂流木排成了一個問號。
曉帆 sm：最後一題，由裁判出題。兩個人都得回答。
我想了很久，寫下一行字：「夏天結束以後，想待在哪裡？」
--
@bgm tender
@bg lighthouse_night
予澄 no：我的答案，要在燈塔上說。
燈室裡，他點亮了一盞小小的油燈，放在透鏡旁邊。
予澄 sm：燈塔熄了以後，這盞燈會留下。
--
@bgm tender
@bg lighthouse_night
予澄 no：我守了十年的燈，一直以為自己是為了船。
予澄 shy：這個夏天才知道，我只是想讓某個人找得到回來的路。
* a 某個人是誰？
  予澄 shy：……現在站在我面前的人。
* b 我找到了喔。
  予澄 sm：……嗯。我看見了。
--
@bgm tender
@bg lighthouse_night
@se horn
遠方傳來渡輪的汽笛聲，長長的一聲。
予澄 no：船長也在等答案。
予澄 se：……我不會讓。這一次不會。
--
@bgm theme
@bg lighthouse_night
予澄 no：%NAME%，夏天結束以後，我想待在妳身邊。
予澄 sm：這就是我的答案。燈塔的光會熄，這盞燈，我會一直點著。
我點了點頭。對決的最後一分，給了燈塔。

== event_3_route_1_3b kind=event chara=4 number=3 route=b title=韓嶼的答案 preview=最後一題的答案，要在船上說。
@bgm festival
@title 第三章 韓嶼的答案
@bg beach_night
最後一題寫在沙灘上：「夏天結束以後，想待在哪裡？」
曉帆 fsm：船長，請作答！
韓嶼 no：……在船上說。
--
@bgm tender
@bg harbour_night
@se waves
末班船開出港口，船上只有我們兩個人。
韓嶼 no：我的航程表，十年沒有改過。早上六點到晚上九點，一天十四趟。
韓嶼 se：夏天結束以後，還是一樣。
我：那就是你的答案？
--
@bgm tender
@bg harbour_night
韓嶼 shy：……還沒說完。
他從駕駛台拿出一張新的航程表。最後一行是手寫的。
「晚上九點十分，加開一班。乘客一名。」
* a 這位乘客是誰？
  韓嶼 sm：明知故問。
* b 會誤點嗎？
  韓嶼 fsm：這一班，永遠準時。
--
@bgm tender
@bg harbour_night
@se horn
韓嶼 no：燈塔會熄，可是船不會停。
韓嶼 sm：我想待的地方，是有妳坐著的甲板。……這就是我的答案。
--
@bgm theme
@bg harbour_night
船靠岸時，予澄站在碼頭的燈下，對我們點了點頭，轉身走回岬角。
韓嶼 no：……是個好對手。
我把最後一分，投給了海上的燈。

# 夏夜對決: 琴聲與咖啡
== event_3_route_2_1 kind=event chara=8 number=1 title=一首曲子的時間 preview=一首曲子的時間內，讓裁判笑出來。
@bgm festival
@title 第一章 一首曲子的時間
@bg cafe_night
夏夜對決的咖啡館場，規則寫在黑板上：「一首曲子的時間內，讓裁判笑出來」。
@cast 夜舟 蘇沐
蘇沐 no：鋼琴先。我去煮咖啡。
夜舟 sm：%NAME%，坐最前面。
--
@bgm night
@bg cafe_night
@cast 夜舟 蘇沐
夜舟彈起一首輕快的曲子。彈到一半，他忽然換成了小學的放學鐘聲。
我：噗。
夜舟 fsm：笑了。
蘇沐 se：……那不算。那是偷襲。
--
@bgm tender
@bg cafe_night
夜舟 no：其實，我本來想彈一首更好的曲子。
夜舟 sad：走遍世界的那幾年，我在每一個大廳彈琴，卻從來沒有人因為我笑過。
* a 那今晚是第一次？
  夜舟 shy：……嗯。第一次。
* b 我會一直笑給你看。
  夜舟 sur：……這樣，我就輸不起了。
--
@bgm night
@bg cafe_night
夜舟 no：第二首。這次不偷襲。
琴聲慢了下來，像咖啡館窗外的海浪，一下一下。
我聽著聽著，忘了自己是裁判。
--
@bgm theme
@bg cafe_night
夜舟 sm：一首曲子的時間，到了。
夜舟 shy：……妳剛才沒有笑。可是妳閉上了眼睛。我想，那樣比笑還好。

== event_3_route_2_2 kind=event chara=9 number=2 title=最後一杯咖啡 preview=不會彈琴的老闆，只會煮咖啡。
@bgm festival
@title 第二章 最後一杯咖啡
@bg cafe_day
對決的第二晚，輪到蘇沐出招。
蘇沐 sm：我不會彈琴，也不會講笑話，只會煮咖啡。
蘇沐 no：所以我的題目是：猜猜這杯是什麼味道。
--
@bgm daily
@bg cafe_day
他端來一杯看起來很普通的拿鐵。第一口是苦的，第二口卻有一點柑橘的香味。
我：橘子？
蘇沐 fsm：答對一半。是汐燈鎮後山的柚子皮。
--
@bgm daily
@bg cafe_night
蘇沐 no：開店第一年，婆婆每天點一樣的。我問她為什麼不換。
蘇沐 sm：她說，每天一樣的東西，才喝得出每天的不一樣。
* a 外婆會說這種話呢。
  蘇沐 sm：她說過的話，我都記在菜單背面。
* b 今天的你，有什麼不一樣？
  蘇沐 shy：……問得真直接。
--
@bgm tender
@bg cafe_night
打烊時，夜舟來收琴譜。
@cast 蘇沐 夜舟
夜舟 no：今晚的分數呢？
蘇沐 no：……笑了三次。我數過了。
夜舟 sm：我昨天只有一次。
--
@bgm theme
@bg cafe_night
蘇沐 no：%NAME%，最後一杯。這是菜單上沒有的。
杯子裡是溫熱的可可，奶泡拉成了一座小小的燈塔。
蘇沐 sm：鎮上的大小事我都知道，只有自己的心事不會說。……所以，就用咖啡說。

== event_3_route_2_3a kind=event chara=8 number=3 route=a title=夜舟的答案 preview=答案是一首還沒有名字的曲子。
@bgm festival
@title 第三章 夜舟的答案
@bg cafe_night
最後一晚，咖啡館的黑板上寫著裁判的題目：「夏天結束以後，想待在哪裡？」
夜舟 no：我用一首曲子回答。
--
@bgm night
@bg cafe_night
他彈的是一首沒聽過的曲子。旋律很簡單，像小孩子哼的歌。
我：這首叫什麼？
夜舟 sm：還沒有名字。這個夏天才寫好的。
--
@bgm tender
@bg cafe_night
夜舟 no：我以前總是在下一個城市。行李永遠不拆，琴譜永遠帶著走。
夜舟 shy：可是這首曲子，只能在這裡彈。因為聽的人在這裡。
* a 那你會留下來嗎？
  夜舟 sm：這就是我的答案。
* b 我想聽你彈一輩子。
  夜舟 sur：……一輩子，是很長的安可喔。
--
@bgm night
@bg cafe_night
最後一個音落下時，吧檯後面傳來輕輕的掌聲。
@cast 夜舟 蘇沐
蘇沐 sm：……輸了。輸得心服口服。
--
@bgm theme
@bg cafe_night
夜舟 no：%NAME%，夏天結束以後，我想待在有妳的小鎮。
夜舟 sm：這架鋼琴，不走了。……我也是。

== event_3_route_2_3b kind=event chara=9 number=3 route=b title=蘇沐的答案 preview=答案，要在店裡沒有客人的時候說。
@bgm festival
@title 第三章 蘇沐的答案
@bg cafe_night
最後一晚，咖啡館門口掛上了「本日公休」的牌子。
蘇沐 no：題目我看到了。答案，要在店裡沒有客人的時候說。
--
@bgm tender
@bg cafe_night
店裡只開了一盞燈，照著窗邊的老位子。
蘇沐 sm：坐吧。這是婆婆的位子。開店以後，我沒讓任何人坐過。
我：我可以坐嗎？
蘇沐 no：今晚可以。以後……也可以。
--
@bgm tender
@bg cafe_night
蘇沐 no：我聽了五年全鎮的心事。誰喜歡誰、誰跟誰吵架，我都知道。
蘇沐 shy：可是輪到自己的時候，一句話也說不好。
* a 慢慢說，我等你。
  蘇沐 sm：……謝謝。
* b 那就不要說，用咖啡。
  蘇沐 fsm：哈。被搶走台詞了。
--
@bgm tender
@bg cafe_night
蘇沐 no：夏天結束以後，我還是會在這裡。每天開門，每天煮咖啡。
蘇沐 sm：唯一不一樣的是，老位子上，想每天都看見妳。
--
@bgm theme
@bg cafe_night
@se bell
門外傳來琴聲。是夜舟，在店外彈著一首慢慢的曲子。
蘇沐 no：……在替我們伴奏。真是的，好勝到最後。
我把最後一分，投給了老位子的主人。

# 小鎮三人行: 港灣三人組
== event_4_route_1_1 kind=event chara=4 number=1 title=集合 preview=碼頭盡頭的舊燈標，壞了三十年。
@bgm daily
@title 第一章 集合
@bg harbour_day
@cast 韓嶼 予澄 程野
早上七點，第三號碼頭。三個人已經到了。
韓嶼 no：七點整。準時。
程野 no：我六點就到了。
予澄 no：……我住得最遠。
--
@bgm daily
@bg harbour_day
@cast 韓嶼 予澄 程野
碼頭盡頭，立著一座生鏽的舊燈標。燈罩破了，燈座也歪了一邊。
韓嶼 se：這座燈標，從我當見習生的時候就壞了。
程野 no：木頭底座全爛了，得整個換掉。
予澄 sm：燈的部分，交給我。
--
@bgm daily
@bg harbour_day
@cast 韓嶼 予澄 程野
我：那我要做什麼？
韓嶼 no：記錄。每天修了什麼、誰做了什麼，都寫下來。
程野 se：還有，監督他們兩個不要吵架。
予澄 no：……我們沒有吵過。只是意見不同。
* a 我會好好監督的。
  程野 fsm：哈，聽到沒有。
* b 吵架的話，我也要寫下來喔。
  韓嶼 sur：……這份記錄，會被誰看到？
--
@bgm tender
@bg harbour_dusk
@cast 韓嶼 予澄 程野
第一天的工作，是把燈標的舊零件一個一個拆下來。
予澄 no：燈泡的型號，是三十年前的。
程野 no：螺絲全鏽死了。……船長，扳手。
韓嶼 sm：拿去。
三個人的手，默契地接來接去。
--
@bgm tender
@bg harbour_dusk
@cast 韓嶼 予澄 程野
收工時，韓嶼把記錄本遞還給我。
韓嶼 no：第一天，記得很好。
予澄 sm：%NAME%在，就沒有人吵架。
程野 shy：……明天也要來。少了記錄的，就不算數。

== event_4_route_1_2 kind=event chara=1 number=2 title=分頭準備 preview=底座、燈罩和燈，各自準備三天。
@bgm daily
@title 第二章 分頭準備
@bg beach_day
修理進入第二週，三個人決定分頭準備。
程野 no：底座我在船廠做。三天。
我把程野削好的木料，一塊一塊記進本子裡。
--
@bgm daily
@bg harbour_day
韓嶼 no：新的燈罩，要從對岸的燈具行訂。我開船去拿。
韓嶼 sm：要一起來嗎？記錄員。
我跟著渡輪走了一趟。回來時，燈罩用毯子包得好好的。
--
@bgm tender
@bg lighthouse_dusk
最後，我爬上了燈塔。
予澄 no：燈標的燈泡，我用燈塔的備用零件改的。
予澄 sm：燈塔熄了以後，它的一部分，還會在碼頭亮著。
* a 就像燈塔搬家了一樣。
  予澄 sm：……嗯。這樣想，就不寂寞了。
* b 是你想出來的嗎？
  予澄 shy：是那兩個人說的。我只是點頭。
--
@bgm tender
@bg lighthouse_night
予澄 no：其實，我以前不太跟人合作。燈塔的工作，一個人就夠了。
予澄 sm：可是這兩週，每天都有人等我下山。
予澄 shy：……%NAME%，也謝謝妳每天都來。
--
@bgm daily
@bg harbour_dusk
@cast 韓嶼 予澄 程野
三天後，三個人帶著各自的零件，回到了碼頭。
程野 fsm：底座，完成。
韓嶼 sm：燈罩，到貨。
予澄 no：燈，準備好了。
我在記錄本上寫下：「明天，組裝。」

== event_4_route_1_3a kind=event chara=7 number=3 route=a title=碼頭的晴天 preview=組裝的那天，是整個夏天最晴的一天。
@bgm daily
@title 第三章 碼頭的晴天
@bg harbour_day
@cast 韓嶼 予澄 程野
組裝的那天，是整個夏天最晴的一天。
程野 no：底座先放。……歪了。左邊一公分。
韓嶼 se：一公分也算？
程野 se：船差一公分，就會漏水。
--
@bgm daily
@bg harbour_day
@cast 韓嶼 予澄 程野
中午，三個人坐在碼頭邊，吃以陽送來的麵包。
予澄 no：……好吃。
韓嶼 sm：很少在碼頭上吃午餐。總是在船上趕時間。
程野 no：偶爾停一下，船也不會跑掉。
--
@bgm tender
@bg harbour_day
程野把我叫到一邊，塞給我一塊小木牌。
程野 shy：給記錄員的。……燈標底座多出來的木料。
木牌上刻著四個小字：「港灣四人」。
* a 四人？
  程野 no：三人組加妳。記錄員也算一個。
* b 刻得好漂亮。
  程野 shy：……隨便刻的。別一直看。
--
@bgm tender
@bg harbour_dusk
@cast 韓嶼 予澄 程野
傍晚，燈標終於立好了。
予澄 no：要點燈了。
韓嶼 sm：%NAME%，妳來按開關。
程野 fsm：記錄員的特權。
--
@bgm theme
@bg harbour_dusk
@cast 韓嶼 予澄 程野
按下開關的那一刻，碼頭盡頭亮起了一盞溫暖的燈。
韓嶼 no：……好看。
予澄 sm：三十年了，它又亮了。
程野 shy：下次什麼壞了，再一起修。四個人。

== event_4_route_1_3b kind=event chara=4 number=3 route=b title=燈塔的雨夜 preview=颱風提早來了，四個人被困在燈塔上。
@bgm night
@title 第三章 燈塔的雨夜
@bg lighthouse_night
@weather rain
@se rain
組裝的前一晚，颱風提早來了。
予澄 se：燈標的零件，都還放在燈塔裡。
我們四個人，被雨困在了燈塔上。
--
@bgm night
@bg lighthouse_night
@weather rain
@cast 韓嶼 予澄 程野
韓嶼 no：渡輪停航了。今晚誰都回不去。
程野 no：……那就在這裡過夜。
予澄 sm：樓下有毛毯。只有三條。
韓嶼 sm：%NAME%用一條。我們三個擠兩條。
--
@bgm tender
@bg lighthouse_night
@weather rain
@cast 韓嶼 予澄 程野
停電了。予澄點起一盞油燈，大家圍著坐。
程野 no：……太安靜了。船長，說點什麼。
韓嶼 se：說什麼？
* a 說說三個人小時候的事！
  予澄 sm：……那會說到天亮。
* b 說說見習生時的失敗！
  韓嶼 shy：……只能說一件。
--
@bgm tender
@bg lighthouse_night
@weather rain
@cast 韓嶼 予澄 程野
韓嶼 sm：程野小時候，偷開他爺爺的船，結果卡在沙洲上。
程野 shy：船長才是主謀！明明是船長叫我開的！
予澄 fsm：是我去報的警。
雨聲裡，三個人笑成了一團。
--
@bgm theme
@bg harbour_day
颱風過後的早上，天空藍得發亮。
@cast 韓嶼 予澄 程野
韓嶼 no：燈標，今天裝。
程野 fsm：一晚沒睡，手還是很穩。
予澄 sm：%NAME%，記錄本上，昨晚寫了什麼？
我：寫了「雨夜，四個人，一盞油燈」。

# 小鎮三人行: 山丘三人組
== event_4_route_2_1 kind=event chara=5 number=1 title=集合 preview=山丘的花園，要辦一場小小的音樂會。
@bgm daily
@title 第一章 集合
@bg garden_day
@cast 景初 子嵐 夜舟
星期六的午後，山丘的花園。三個人已經到了。
子嵐 sm：歡迎。音樂會的籌備會議，現在開始。
夜舟 no：議題只有一個。鋼琴要怎麼搬上山。
景初 se：……這應該是最後才煩惱的事。
--
@bgm daily
@bg garden_day
@cast 景初 子嵐 夜舟
子嵐 no：舞台擺在玫瑰花圃前面。觀眾席，就用診所的長椅。
景初 no：長椅我去借。順便帶急救箱。
夜舟 sm：醫生永遠在擔心。
景初 se：因為總有人彈琴彈到忘了吃飯。
--
@bgm tender
@bg garden_day
@cast 景初 子嵐 夜舟
我：那我要做什麼？
子嵐 sm：妳是第一位聽眾，也是唯一被邀請的客人。
夜舟 no：其他的人，是路過就能聽的。
* a 只邀請我一個人？
  景初 sm：……這是三個人一致通過的。
* b 那我要坐第一排。
  夜舟 fsm：本來就替妳留了。
--
@bgm tender
@bg garden_dusk
@cast 景初 子嵐 夜舟
傍晚，夜舟試彈了一段。子嵐在花圃裡澆水，景初坐在長椅上，難得地閉上了眼睛。
我：醫生睡著了？
景初 no：……沒有。只是在聽。
--
@bgm tender
@bg garden_dusk
@cast 景初 子嵐 夜舟
景初 no：%NAME%，下週六，同一個時間。
子嵐 sm：帶頂帽子來。山丘的太陽很大。
夜舟 sm：……還有，帶一點時間來。我們會留妳很久。

== event_4_route_2_2 kind=event chara=6 number=2 title=分頭準備 preview=一百枝玫瑰、十二張長椅，和最後一首曲子。
@bgm daily
@title 第二章 分頭準備
@bg garden_day
音樂會前一週，三個人分頭準備。
子嵐 sm：花的部分交給我。舞台的拱門，要用一百枝玫瑰。
我：一百枝！
子嵐 fsm：不用擔心，花園裡有的是。
--
@bgm daily
@bg street_day
景初 no：長椅借到了，十二張。
景初 se：問題是怎麼搬上山。……鎮上有人願意幫忙嗎？
我到老街問了一圈。以陽和程野，二話不說就答應了。
--
@bgm tender
@bg cafe_night
夜舟 no：曲子還差最後一首。
夜舟 sad：想寫一首給花園的曲子，可是我一直不懂花。
* a 去問子嵐吧。
  夜舟 sm：……也是。最懂花的人，就在花園裡。
* b 不懂也可以寫啊。
  夜舟 sur：……不懂，也可以？
--
@bgm tender
@bg garden_dusk
那天傍晚，我帶夜舟去了花店。
@cast 子嵐 夜舟
子嵐 sm：花的曲子？很簡單喔。坐在這裡，什麼都不要做。
夜舟 no：……什麼都不要做？
子嵐 sm：聽。花開的聲音，很小很小。
--
@bgm tender
@bg garden_dusk
@cast 子嵐 夜舟
夕陽下，鋼琴家安靜地坐在花圃旁，一坐就是一個小時。
夜舟 sm：……聽到了。好像。
子嵐 fsm：那曲子就寫得出來了。
子嵐 shy：%NAME%，謝謝妳帶人來。三人組的事，有時候要靠別人推一把。

== event_4_route_2_3a kind=event chara=8 number=3 route=a title=花園的午後 preview=玫瑰拱門下，鋼琴上了山。
@bgm festival
@title 第三章 花園的午後
@bg garden_day
@cast 景初 子嵐 夜舟
音樂會那天的午後，花園裡來了好多人。
子嵐 sm：玫瑰拱門，剛好一百枝。
景初 no：長椅也排好了。急救箱，在第一排旁邊。
夜舟 no：……鋼琴，上山了。
--
@bgm daily
@bg garden_day
我坐在第一排的正中間。
夜舟 no：第一首，是給花園的曲子。
琴聲響起時，風正好吹過玫瑰拱門，花瓣落在琴鍵上。
--
@bgm tender
@bg garden_day
夜舟 sm：最後一首，還沒有名字。
夜舟 shy：是寫給第一位聽眾的。……%NAME%，要替它取名字嗎？
* a 就叫「花園的午後」。
  夜舟 sm：……好。就這個。
* b 等聽完再決定。
  夜舟 fsm：那我要彈得讓妳捨不得決定。
--
@bgm tender
@bg garden_dusk
@cast 景初 子嵐 夜舟
音樂會結束後，三個人和我坐在空下來的長椅上。
子嵐 sm：好累。可是好開心。
景初 sm：……好像是第一次，把看病以外的事看得這麼認真。
夜舟 no：明年，還要辦嗎？
--
@bgm theme
@bg garden_dusk
@cast 景初 子嵐 夜舟
景初 no：要辦。醫囑。
子嵐 fsm：花我來種。
夜舟 sm：曲子我來寫。……第一位聽眾，明年也是妳。
夕陽落在山丘上，把四個人的影子拉得好長。

== event_4_route_2_3b kind=event chara=5 number=3 route=b title=山丘的星空 preview=搬不下山的鋼琴，和滿天的星星。
@bgm night
@title 第三章 山丘的星空
@bg garden_dusk
@cast 景初 子嵐 夜舟
音樂會結束，客人都回家了。
景初 no：……鋼琴，今晚搬不下山了。
夜舟 sm：那就在這裡陪它。
子嵐 sm：我去拿毯子。
--
@bgm night
@bg garden_dusk
@cast 景初 子嵐 夜舟
天黑以後，山丘上的星星多得嚇人。
我：好多星星！
景初 sm：鎮上的燈太亮，只有這裡看得見。值夜班的時候，我常常出來看。
子嵐 no：原來醫生也會偷懶。
景初 shy：……那叫休息。
--
@bgm tender
@bg garden_dusk
@cast 景初 子嵐 夜舟
夜舟 no：彈一首吧。星星的曲子。
琴聲在夜裡傳得很遠，遠到港口那邊也亮起了幾盞燈。
* a 好像在回應呢。
  子嵐 sm：是港灣三人組吧。他們也還沒睡。
* b 我想一直聽下去。
  夜舟 shy：……那就一直彈。
--
@bgm tender
@bg garden_dusk
@cast 景初 子嵐 夜舟
景初 no：%NAME%，冷不冷？
外套披上了我的肩膀。醫生又默默替另外兩個人各倒了一杯熱茶。
子嵐 sm：醫生，今晚真溫柔。
景初 se：……一直都是。
--
@bgm theme
@bg garden_dusk
@cast 景初 子嵐 夜舟
天快亮的時候，我們四個人擠在一條長椅上，誰都沒有說話。
景初 sm：……下次，還要一起看。
子嵐 fsm：約好了。
夜舟 sm：四個人。
