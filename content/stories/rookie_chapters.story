# The chapters of the rookie event, five episodes each. Their lists name them by their titles.

== rookie_1_route_1_1 kind=event chara=10 number=1 title=新人報到 preview=老街線，三十二封信。
@bgm daily
@title 第一章 新人報到
@bg post_day
@se bell
早上七點整，綠色單車停在了郵局門口。
曉帆 fsm：新人，早安！報到！
我：前輩，早安。
曉帆 sm：很好，很有精神！今天先跑老街線，三十二封。
--
@bgm daily
@bg street_day
曉帆騎著單車在前面帶路，我推著郵局的舊單車跟在後面。
曉帆 no：第一家，麵包店。以陽早上忙，信要壓在櫃檯的貓咪紙鎮下面。
我：這種事也要記？
曉帆 fsm：當然！每一家都有自己的規矩。
--
@bgm daily
@bg street_day
第十五封信的收件人家裡，有一隻狗朝我們狂叫。
曉帆 se：別怕。看著牠的眼睛，慢慢把信投進去。
我投完信回頭一看，前輩已經躲到電線杆後面了。
* a 前輩，你在做什麼？
  曉帆 shy：……戰、戰略性撤退！
* b 前輩也怕狗嗎？
  曉帆 sad：小時候被追過三條街。妳忘了嗎？妳也在。
--
@bgm tender
@bg beach_day
中午，我們坐在海堤上吃便當。
曉帆 no：這條路線，我以前每天都騎。
曉帆 sm：妳搬走以後，有好幾年，我送信時都會繞到妳家門口。明明已經沒有人住了。
我：為什麼？
曉帆 shy：……習慣啦。郵差的壞習慣。
--
@bgm daily
@bg post_day
傍晚，三十二封信全部送完了。
曉帆 fsm：第一天，合格！
曉帆 sm：新人，明天也七點見。……今天，謝謝妳跟我跑這一趟。

== rookie_1_route_1_2 kind=event chara=10 number=2 title=郵差的基本功 preview=看著收件人的眼睛，親手交給對方。
@bgm daily
@title 第二章 郵差的基本功
@bg post_day
曉帆 se：今天教基本功第二條：看著收件人的眼睛，親手交給對方。
我：第一條是信不能折。
曉帆 fsm：沒錯！第三條是郵票局長說了算！
@se cat
郵票 no：喵。
--
@bgm daily
@bg harbour_day
碼頭線的第一封信，是給韓嶼的。
@cast 韓嶼 曉帆
我：船長，您的信。
韓嶼 sm：……看著眼睛交信。是曉帆教的吧。
曉帆 fsm：是前輩的傳承！
--
@bgm tender
@bg street_dusk
回程時，曉帆的單車掉了鏈條。
曉帆 sad：啊……這台從國中騎到現在，最近常常鬧脾氣。
我：要不要換一台新的？
曉帆 se：不換！這台載過好多東西。……也載過妳。
* a 載過我？
  曉帆 shy：小學的時候！妳坐後座，一路尖叫到海邊！
* b 那我們一起修。
  曉帆 fsm：新人會修鏈條嗎？……不會？那我教妳！基本功第四條！
--
@bgm tender
@bg street_dusk
我們蹲在路邊，手上都沾滿了黑黑的機油。
曉帆 no：好了。……新人，學得很快嘛。
曉帆 sm：其實基本功只有一條是真的：把每一封信，都當成最重要的那一封。
--
@bgm daily
@bg post_night
回到郵局，曉帆從郵袋裡拿出最後一封信，放在我的桌上。
曉帆 shy：這封不用送。……收件人就在這裡。
信封上寫著：「給新任郵務員」。
曉帆 fsm：不准現在拆！明天再看！

== rookie_1_route_1_3a kind=event chara=10 number=3 route=a title=寄給新人的信 preview=給新任郵務員的一封信，從很多年前就想寄了。
@bgm tender
@title 第三章 寄給新人的信
@bg post_day
第二天早上，我拆開了那封信。
「新人，第一週辛苦了。」\n「妳送的每一封信，收件人都笑了。我都看見了。」
--
@bgm tender
@bg post_day
信的後半，字跡越來越亂。
「其實我一直想寄一封信給妳。從妳搬走那天就想了。」\n「可是我不知道地址，只好等妳回來。」
--
@bgm daily
@bg street_day
我騎著郵局的舊單車，去找曉帆。
曉帆 sur：新、新人！今天不是休假嗎？
我：前輩，信我看完了。
* a 謝謝你等我回來。
  曉帆 shy：……郵差最擅長的，就是等啊。
* b 最後一句，我想親耳聽。
  曉帆 sur：親、親耳？
--
@bgm tender
@bg beach_dusk
@se waves
我們把單車停在海堤邊，坐在小時候常坐的那塊石頭上。
曉帆 no：%NAME%。
曉帆 shy：……我喜歡妳。從小學就喜歡。寫在信裡的，全部都是真的。
--
@bgm theme
@bg beach_dusk
我：那我也要回一封信。
曉帆 sur：現在？
我：現在。收件人就在這裡，所以不用郵票。
我說出了那句話。曉帆的臉，比夕陽還紅。

== rookie_1_route_1_3b kind=event chara=10 number=3 route=b title=最後一站 preview=實習的最後一天，由新人自己跑一條路線。
@bgm daily
@title 第三章 最後一站
@bg post_day
實習的最後一天，曉帆給了我一張特別的路線圖。
曉帆 sm：今天的路線，由新人自己跑。終點站，我在那裡等妳。
我：終點站是哪裡？
曉帆 fsm：祕密！跟著信走就知道了！
--
@bgm daily
@bg street_day
路線上的每一封信，收件人都是我自己。
以陽 fsm：%NAME%，這封是寄給妳的！曉帆昨天拜託我轉交。
信裡寫著：「第一站，麵包店。第一天送信，妳在這裡迷路了三次。」
--
@bgm daily
@bg harbour_day
第二封信在碼頭，第三封信在燈塔下。
每一封，都寫著一個我們一起走過的地方。
* a 前輩，真會安排。
  我把信一封一封收進郵袋，像在收集回憶。
* b 下一站會是哪裡呢？
  第四封信上，畫著一道小小的海堤。
--
@bgm tender
@bg beach_dusk
@se waves
最後一站，是海邊的那家冰店。綠色單車停在門口。
曉帆 fsm：新人，準時抵達！實習，全部合格！
曉帆 sm：這是最後一封。……這次，可以當著我的面拆。
--
@bgm theme
@bg beach_dusk
最後一封信裡，只有一張新的路線圖。起點是慢郵局，終點也是慢郵局。
曉帆 shy：以後的每一條路線，都想跟妳一起跑。……不是前輩和新人，是搭檔。
我：前輩，這是告白嗎？
曉帆 fsm：是邀請！……好啦，也是告白。
