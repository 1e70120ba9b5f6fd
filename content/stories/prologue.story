== prologue_1 kind=prologue chara=1001 number=1 title=慢郵局 preview=為了關掉外婆的郵局，妳回到了汐燈鎮。
@bgm daily
@title 序章一 慢郵局
@bg harbour_day
@se horn
渡輪靠岸的時候，風裡有鹽和剛出爐麵包的味道。
八年沒回來，<ruby=ㄒㄧˋ>汐</ruby>燈鎮還是老樣子。\n只有外婆不在了。
韓嶼 no：踏板很滑，行李給我。……歡迎回來。
曉帆 fsm：%NAME%！這邊這邊！我在碼頭等了三班船！
我：曉帆？你真的當上郵差了啊。
曉帆 sm：全鎮唯一的一個。走吧，我帶妳去郵局。
@bg street_day
@cast 以陽 蘇沐
以陽 fsm：妳就是婆婆的孫女吧？這個拿去，剛出爐的！
蘇沐 sm：別嚇到人家。累了就來店裡坐，第一杯我請。
@bg post_day
@se bell
「慢郵局」。外婆替人保管信件，\n等到寄信人指定的那一天，才把它送出去。
我這趟回來，是為了把它關掉。
@se cat
郵票 no：喵。
一隻貓從櫃檯的抽屜裡探出頭。\n牠的肚子底下，壓著一疊用緞帶綑好的信。
@se paper
@scene cut_in_file=letter.png cut_in_effect=3
一共十封。最上面是外婆的字條——\n<color=#B03A60>「這些就拜託妳了。要親手交給他們。」</color>
曉帆 se：婆婆連我都不讓碰。……妳打算怎麼辦？
* a 我來送。這是外婆交代的。
  曉帆 fsm：我就知道！妳從小就是這樣。
* b 送完這十封，我就回去。
  曉帆 sad：嗯……那我希望它們很難送。
郵票 sm：喵。
就這樣，慢郵局的最後一個夏天開始了。

== prologue_2 kind=prologue chara=1001 number=2 title=十封信 preview=十位收件人，第一位在花店。
@bgm daily
@title 序章二 十封信
@bg post_day
@se paper
第二天早上，我把十封信排在櫃檯上。\n每一封都寫著鎮上的一個名字。
郵票 sm：喵。
曉帆 sm：先從花店開始吧，子嵐每天最早開門。
@bg garden_day
@cast 子嵐
子嵐 sm：給我的信？不急，等妳準備好再交給我吧。
子嵐 no：信和花一樣，有它自己的季節。
* a 那我會記得妳的季節。
  子嵐 shy：……妳說話的樣子，跟婆婆一模一樣。
* b 可是我只待到夏天結束。
  子嵐 sad：那就更要好好挑日子了。
她在我的背包上別了一朵小小的藍星花。

== prologue_3 kind=prologue chara=1001 number=3 title=坡上的診所 preview=第二位收件人，叮嚀妳爬坡要慢。
@bgm daily
@title 序章三 坡上的診所
@bg street_day
通往岬角的坡道很陡，走到一半我就喘不過氣。
@cast 景初
景初 se：比起信，妳的臉色更要緊。爬坡請慢一點。
景初 no：先喝水。信不會跑，妳會。
我：你就是景初醫生？這裡有你的信。
景初 sm：那就等妳下次來複診時再給我吧。\n這樣妳才會記得回來。
他把水壺塞進我手裡，轉身回了診所。

== prologue_4 kind=prologue chara=1001 number=4 title=船塢的木匠 preview=第三位收件人，說郵局的門軸在叫。
@bgm daily
@title 序章四 船塢的木匠
@bg beach_day
@se horn
海灘盡頭的船塢裡，有人在刨木頭。
@cast 程野
程野 no：郵局的門軸在叫吧？……明天我去看看。順路而已。
我：你怎麼知道？
程野 se：整條街都聽得到。\n婆婆在的時候，它從來不叫。
他看了一眼信封上的字，又把它推回給我。
程野 no：先放妳那裡。等門修好了再說。

== prologue_5 kind=prologue chara=1001 number=5 title=麵包與咖啡 preview=第四、第五位收件人，在同一條街上。
@bgm daily
@title 序章五 麵包與咖啡
@bg cafe_day
@cast 以陽 蘇沐
以陽 fsm：信！有我的信！是情書嗎？
蘇沐 sm：先讓人家坐下。第一杯說好了我請。
我把兩封信放在桌上，兩個人卻都沒有伸手。
蘇沐 no：婆婆說過，信要在對的那天拆。
以陽 sur：欸？那我的是哪一天？
* a 等我查清楚再告訴你。
  以陽 fsm：那妳明天也要來喔！每天都要！
* b 說不定就是今天？
  蘇沐 sm：妳太寵他了。
咖啡的香氣裡，我第一次覺得這裡也可以是家。

== prologue_6 kind=prologue chara=1001 number=6 title=沒有還的書 preview=第六位收件人，記得妳八年前借的書。
@bgm tender
@title 序章六 沒有還的書
@bg bookshop_day
@se bell
舊書店的門鈴，和八年前一樣清脆。
@cast 知言
知言 sur：……%NAME%？
知言 sm：好久不見。妳八年前借的書，還沒有還喔。
我：那本書……我一直帶在身邊。
知言 no：那就繼續帶著吧。信，我也不急著拆。
他把書架上的一格空位指給我看。那裡，一直空著。

== prologue_7 kind=prologue chara=1001 number=7 title=渡輪的船長 preview=第七位收件人，在碼頭等最後一班船。
@bgm daily
@title 序章七 渡輪的船長
@bg harbour_day
@se horn
傍晚前的最後一班渡輪靠了岸。
@cast 韓嶼
韓嶼 no：又見面了。這次是來送信的？
我：有一封是給你的。
韓嶼 se：我收信的地方在海上。……等我出航那天，再交給我。
他替我把背包的帶子調短了一格。
韓嶼 sm：這樣比較好走。鎮上的路，不比船上的甲板平。

== prologue_8 kind=prologue chara=1001 number=8 title=郵差的信 preview=第八封信，收件人是送信的人。
@bgm night
@title 序章八 郵差的信
@bg post_night
@se knock
晚上，曉帆來郵局還單車的打氣筒。
我：曉帆，這裡有一封寫著你的名字。
曉帆 sur：我的？我每天送別人的信，從來沒有人寄給我。
曉帆 shy：……不行，今天先不拆。我要挑一個好日子。
郵票 sm：喵。
曉帆 fsm：連郵票都同意了！

== prologue_9 kind=prologue chara=1001 number=9 title=黃昏的琴聲 preview=第九位收件人，指著岬角上的最後一位。
@bgm tender
@title 序章九 黃昏的琴聲
@bg harbour_dusk
堤防邊的小酒館傳出琴聲，我循著它走了進去。
@cast 夜舟
夜舟 sm：信？給我的那封，就讓它再睡一會兒吧。
夜舟 no：最後一位在岬角上。去的話趁現在，\n那盞燈，看一次就少一次了。
* a 你也一起來嗎？
  夜舟 sm：燈塔下的人，不喜歡熱鬧。妳一個人去剛好。
* b 為什麼是看一次少一次？
  夜舟 sad：汐燈祭之後，它就不亮了。
琴聲在我背後，一路送到了坡道口。

== prologue_10 kind=prologue chara=1001 number=10 title=最後一盞燈 preview=第十位收件人，和一座即將熄滅的燈塔。
@bgm tender
@title 序章十 最後一盞燈
@bg lighthouse_dusk
@se chime
我走到小路盡頭時，燈塔正好亮了起來。
@cast 予澄
予澄 no：這裡不開放參觀。
我：我是慢郵局的人。聽說燈塔要……
予澄 sad：汐燈祭那晚是最後一次。現在的船，不需要燈了。
* a 可是我剛才是看著它走來的。
  予澄 sur：……是嗎。
* b 你一定很捨不得吧。
  予澄 no：沒有人這樣問過我。
予澄 sm：天黑了。下坡的路，我替妳照著。
@bg harbour_night blend
離汐燈祭還有三十天。\n十封信在我的背包裡，輕輕地響。
第一封，要先送給誰呢？
