# What an event plays on its first visit, a route's glimpse and a sale's trial read. No story list offers them.
== event_1_prologue kind=event chara=7 title=汐燈祭 preview=燈塔熄燈前的最後一個祭典。
@bgm festival
@title 汐燈祭 序章
@bg street_dusk
@se bell
傍晚的老街，家家戶戶都在門口掛起了燈籠。
曉帆 fsm：%NAME%！祭典的通知，全鎮最後一張，特地留給妳！
我：「汐燈祭，七日後開幕。今年，是燈塔的最後一夜。」
曉帆 sad：……最後一夜啊。所以大家才這麼拚命吧。
@bg beach_dusk
@se knock
船廠裡堆滿了削好的竹篾和船板。
程野 se：別踩那邊，骨架還沒乾。
我：這些全部都是燈籠？
程野 no：鎮長說今年要一千盞。老頭以前一個人做三百，我總不能輸給他。
程野 shy：……妳要是閒著，就幫我扶一下。只是扶而已。
@bg street_night
以陽 fsm：來得正好！新作品，燈籠麵包！裡面是熱呼呼的卡士達！
我：形狀好可愛。
以陽 sm：祭典那晚，我想讓每個提燈的人都吃到一個。
以陽 shy：所以……這幾天的試吃，可以全部交給妳嗎？
@bg harbour_night blend
燈籠一盞一盞亮起來，一路亮到岬角下。
離燈塔熄燈，還有七天。\n這七個晚上，我要和誰一起看燈呢？

== event_1_route_2_prologue kind=event chara=3 title=以陽的邀約 preview=今晚的麵包剛出爐，要不要一起去看燈？
@bgm daily
@bg street_night
麵包店的燈，總是比整條街都早亮。
以陽 fsm：%NAME%！今晚的麵包剛出爐，要不要一起去看燈？
我：店不用顧嗎？
以陽 sm：今天提早打烊！理由是……呃，烤爐要休息。
以陽 shy：……騙妳的。是我一整天都在想這件事，根本沒辦法好好揉麵。

== event_2_prologue kind=event chara=4 title=港灣搭檔祭 preview=港灣祭的信，要兩個人一起送。
@bgm festival
@title 港灣搭檔祭 序章
@bg harbour_day
@se horn
渡輪的汽笛聲裡，碼頭邊搭起了一座小小的郵亭。
曉帆 fsm：%NAME%！今年港灣祭的信，全部交給慢郵局來送！
我：全部？
曉帆 sm：祭典這幾天，大家會把說不出口的話寫成信，投進這個郵筒。
曉帆 se：規矩只有一條：信要兩個人一起送。一個認路，一個念出收件人的名字。……所以，妳得找個搭檔。
@bg harbour_dusk
韓嶼 no：碼頭到對岸，我閉著眼睛都開得到。
韓嶼 sm：信交給我的船。妳只要站在甲板上，替我念名字就好。
@bg street_day
景初 no：山丘上的老人家，很多人下不了坡。
景初 sm：我出診時順路。……要是妳願意陪我走，坡道也會短一點。
@bg garden_day
子嵐 sm：每一封信，我都想配一朵花。
子嵐 shy：花由我來挑，名字由妳來念。這樣的搭檔，不錯吧？
@bg harbour_night blend
郵筒裡的信，已經滿到快要掉出來了。\n這個港灣祭，要和誰一起把它們送到呢？

== event_3_prologue kind=event chara=1 title=夏夜對決 preview=兩個人，一個答案。
@bgm festival
@title 夏夜對決 序章
@bg beach_night
@se waves
夏夜的沙灘上，有人用漂流木排出了兩個大字：對決。
曉帆 fsm：是鎮上的夏夜對決！每年一次，輸的人要請全鎮吃冰。
我：要比什麼？
曉帆 sm：比誰能讓裁判先點頭。今年……兩組人都點名要妳當裁判。
@bg lighthouse_dusk
@cast 予澄 韓嶼
予澄 no：從燈塔走到港口，只要十分鐘。
韓嶼 sm：從海上繞過去，只要五分鐘。
予澄 se：……船要等潮水。
韓嶼 fsm：燈塔要等天黑。%NAME%，妳說呢？
@bg cafe_night
@cast 夜舟 蘇沐
夜舟 sm：咖啡館這邊也有一場。一首曲子的時間，看誰能讓她先笑出來。
蘇沐 no：我只負責煮咖啡。……不過，輸給一架鋼琴，總覺得不太甘心。
夜舟 no：那就請她來聽。聽完，再讓她決定。
@bg beach_night blend
@se firework
遠方的花火，照亮了沙灘上的兩個字。\n兩個人，一個答案。這個夏夜，我要站在哪一邊呢？

== event_4_prologue kind=event chara=4 title=小鎮三人行 preview=三個人的夏天，要從哪一組開始？
@bgm daily
@title 小鎮三人行 序章
@bg post_day
@se bell
慢郵局的櫃檯上，放著兩封寫著我名字的邀請函。
我：港灣三人組……山丘三人組？
@bg harbour_day
@cast 韓嶼 予澄 程野
韓嶼 sm：夏天結束前，我們三個想把港口的舊燈標修好。
程野 no：木頭我來削，船由他開。
予澄 no：燈，由我來點。……只是，還少一個人替我們記下這件事。
@bg garden_day
@cast 景初 子嵐 夜舟
子嵐 sm：山丘上的花園，要辦一場小小的音樂會。
夜舟 sm：曲子我寫好了。缺的，是第一位聽眾。
景初 no：我負責大家的身體。……還有，別讓他們兩個忘了吃飯。
@bg street_dusk blend
兩封邀請函，兩個三人組。\n這個夏天，我要先和哪一組出發呢？

== collect_1_prologue kind=event chara=1 title=退潮拾貝 preview=退潮的沙灘上，藏著有星星的貝殼。
@bgm daily
@title 退潮拾貝 序章
@bg beach_day
@se waves
大退潮的早上，海水退得比平常遠了好多。
子嵐 sm：早安。妳也是來撿星紋貝殼的嗎？
我：星紋貝殼？
子嵐 no：殼上有一顆小星星。一年只有這幾天，潮水會把它們送上岸。
子嵐 sm：我拿來點綴花束。不過，聽說燈塔那位也在找呢。
@bg lighthouse_dusk
予澄 se：……被子嵐說出去了啊。
我：予澄也在撿貝殼？
予澄 no：以前的守燈人，會把貝殼嵌在燈室的窗框上。一枚，代表一艘平安回港的船。
予澄 sad：熄燈之前，我想把空著的位置補滿。
予澄 sm：願意幫忙的話，明天早上六點退潮。……別遲到。
@bg beach_dusk blend
@se waves
潮水又漲了回來，把我們的腳印一一抹平。
口袋裡的第一枚貝殼，摸起來還有一點溫度。

== collect_2_prologue kind=event chara=6 title=花店的午後 preview=一枝桔梗，能寫成幾小節的曲子？
@bgm tender
@title 花店的午後 序章
@bg garden_day
花店的長桌上，擺滿了剛剪下的桔梗。
子嵐 sm：來得剛好。幫我挑挑看，哪一枝開得最好？
我：這枝，花瓣像星星一樣。
子嵐 fsm：呵呵，和我想的一樣。妳的眼光越來越像花店的人了。
@cast 子嵐 夜舟
夜舟 no：……我也在喔。從剛才就在。
夜舟 sm：桔梗的花苞，像還沒彈出來的音符。每收到一枝，我就寫一小節。
子嵐 sm：那就比賽吧。太陽下山前，誰替他湊到的桔梗多，誰就請喝咖啡。
夜舟 sm：%NAME%，妳站哪一邊？
@bg garden_dusk
@se wind
我看了看兩個人，把裝桔梗的籃子抱得更緊了。

== collect_4_prologue kind=event chara=9 title=燈籠票選 preview=祭典的第一盞燈，由全鎮投票決定。
@bgm festival
@title 燈籠票選 序章
@bg cafe_day
@se bell
咖啡館的吧檯上，多了一個貼滿彩紙的投票箱。
蘇沐 sm：歡迎光臨。今年的燈籠票選，投票所就設在我這裡。
我：燈籠票選？
蘇沐 no：汐燈祭開幕那晚，要由一個人點亮第一盞燈。全鎮投票，票數最多的人得到這份榮幸。
蘇沐 sm：候選人有五位。……嗯，我也在名單上，真是傷腦筋。
@bg street_dusk
@cast 以陽 知言
以陽 fsm：%NAME%！投給我的話，點燈那晚請妳吃一整籃麵包！
知言 sm：這叫賄選喔，以陽。……不過，我可以為投我的人念一首詩。
以陽 sur：那也是賄選吧！
@bg garden_dusk
子嵐 sm：我不拉票。花開得好不好，要看大家的心意。
@bg lighthouse_dusk
予澄 no：點燈，本來就是我的工作。……不過，要是被選上，我會很高興。
@bg street_night blend
五個人，五盞燈。\n手裡的這一票，要投給誰呢？

== collect_3_prologue kind=event chara=1 title=燈下私語 preview=燈下說的話，只有靠近才聽得見。
@bgm tender
@title 燈下私語 序章
@bg street_night
@se wind
祭典前的夜裡，老街的燈籠在風裡輕輕搖晃。
曉帆 sm：聽說啊，在燈籠底下說的悄悄話，會被燈記住喔。
我：燈記住了，又會怎樣？
曉帆 fsm：就會實現啊！……鎮上的傳說啦。
@bg lighthouse_dusk
@se wind
予澄 no：……風太大了。妳剛才說什麼？
我：我說，燈室的窗框上，好像又多了一枚貝殼。
予澄 shy：站近一點。這裡的風，會把話吹走。
@bg garden_day
子嵐 sm：花也會說悄悄話喔。只是聲音太小，要靠得很近才聽得見。
子嵐 shy：……要不要試試看？再近一點。
@bg street_night blend
燈籠的光，把兩個人的影子疊在一起。\n今晚，我想靠近誰說話呢？

== collect_5_prologue kind=event chara=6 title=花束心意 preview=一束花，裝得下多少心意？
@bgm tender
@title 花束心意 序章
@bg garden_dusk
花店門口，擺著一整排還沒綁上緞帶的花束。
子嵐 sm：祭典前，鎮上有個習慣：把花束送給想道謝的人。
我：送給誰都可以嗎？
子嵐 no：都可以。送得越多，心意就越重。……花店老闆可是會記帳的。
子嵐 fsm：對了，我也在名單上喔。收花的人，不一定只有別人。
@bg bookshop_day
知言 sm：舊書店的櫃檯上，從來沒有擺過花。
知言 shy：……如果是妳送的，我會把一朵夾進最喜歡的那本書裡。
@bg street_day
以陽 fsm：花束？那我回送一籃麵包！一束換一籃，很公平吧！
@bg lighthouse_dusk
予澄 no：燈室裡沒有花瓶。
予澄 sm：……不過，我可以去找一個。
@bg garden_dusk blend
緞帶綁好了第一束花。\n這份心意，要先送到誰的手上呢？

== party_1_prologue kind=event chara=9 title=咖啡館週年派對 preview=咖啡館「泊」開店五週年，今晚不打烊。
@bgm festival
@title 咖啡館週年派對 序章
@bg cafe_night
@se bell
咖啡館「泊」的招牌旁，掛上了一串小燈泡。
蘇沐 sm：歡迎光臨。今晚是週年派對，老位子也替妳留好了。
我：已經五年了啊。
蘇沐 no：開店那天，只有婆婆一位客人。她坐在那個位子，喝了兩杯。
蘇沐 fsm：現在，全鎮的人都擠得進來了。……大概吧。
@cast 蘇沐 夜舟
夜舟 sm：鋼琴調好了。派對的最後一首歌，還沒決定要彈什麼。
蘇沐 sm：那就讓今晚最熱鬧的客人來點歌吧。
夜舟 no：%NAME%，要不要試試看？拿下吧檯的特等席。
蘇沐 shy：……順便幫我把第一杯咖啡端出去。老闆的手，今天有點不夠用。
笑聲和咖啡的香氣，一路飄到了港口。

== rookie_1_prologue kind=event chara=10 title=新任郵務員 preview=慢郵局的新人，第一天上工。
@bgm daily
@title 新任郵務員 序章
@bg post_day
@se bell
曉帆 fsm：報告！慢郵局的新任郵務員，今天正式上工！
我：慢郵局明明只有我一個人。
曉帆 sm：所以才要由我這個前輩來帶妳啊。郵差的基本功，一項一項教。
曉帆 se：第一，信不能折。第二，要看著收件人的眼睛，親手交給他。
@se cat
郵票 no：喵。
曉帆 fsm：第三，郵票是局長。牠說的話最大。
@bg street_day
綠色單車的後座，綁著一個嶄新的郵袋。
曉帆 sm：全鎮的路，我閉著眼睛都會騎。接下來這段日子，我全部帶妳走一遍。
曉帆 shy：……所以，每天早上七點，郵局門口見。不准遲到喔，新人。

== archive_1_prologue kind=event chara=4 title=去年的花火 preview=回憶相簿裡，夾著一張去年的照片。
@bgm tender
@title 去年的花火 序章
@bg post_night
@se paper
外婆的回憶相簿裡，夾著一張照片。\n夜空裡的花火，和一艘亮著燈的渡輪。
@bg harbour_night
韓嶼 no：這是去年的汐燈祭。……婆婆拍的。
我：外婆也在船上？
韓嶼 sm：末班船。她說，從海上看的花火最漂亮，一年只搭這一次。
韓嶼 sad：那天起了風浪，我本來想停航。是她說，船長在，就不怕。
@se firework
遠處試放的花火，在水面上碎成一片光。
韓嶼 no：今年的末班船，還空著一個位子。
韓嶼 sm：上船吧，%NAME%。風浪交給我。

== archive_2_prologue kind=event chara=5 title=山丘二重奏 preview=山丘上的診所，夜裡傳來了琴聲。
@bgm tender
@title 山丘二重奏 序章
@bg post_night
@se paper
回憶相簿的另一頁，是一張山丘上的照片。\n診所的燈還亮著，窗邊擺著一架舊鋼琴。
@bg garden_dusk
景初 no：那是去年夏天。診所的候診室，借給他練琴。
我：病人不會覺得吵嗎？
景初 sm：剛好相反。聽著琴聲，大家都忘了打針會痛。
@cast 景初 夜舟
夜舟 sm：醫生說，琴聲是最好的止痛藥。……我只是想找個安靜的地方。
景初 se：安靜？每天彈到半夜的人是誰？
夜舟 no：因為有人每天看診到半夜。總得有人陪。
@bg garden_dusk blend
醫生和鋼琴家，一條山丘上的小路。\n再走一次那個夏天，這一次，陪我走到最後的會是誰呢？

== birthday_1_digest kind=event chara=1 title=生日的約定（試讀） preview=燈塔上，有一份給妳的生日禮物。
@bgm tender
@bg lighthouse_dusk
予澄 no：今天的日誌，我多寫了一行。
我：寫了什麼？
予澄 shy：「%NAME%的生日。燈，為她多亮一刻鐘。」
予澄 sm：剩下的……想知道的話，就上來吧。
